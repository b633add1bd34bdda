#include "engine/script/script_dump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/runtime.h"

namespace engine::script {

double dumpNumber(float value) {
    double rounded = std::round(double(value) * 1e4) / 1e4;
    if (rounded == 0) return 0.0;  // no "-0" in dumps
    // Go through the shortest decimal text so 0.1 prints as 0.1.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf - 1, rounded);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

nlohmann::json dumpObjects(const Runtime& rt) {
    nlohmann::json list = nlohmann::json::array();
    for (GameObject* go : rt.allObjects()) {
        if (go->isDestroyed() || !go->activeInHierarchy()) continue;
        Vec3 p = go->transform().position();
        Vec3 s = go->transform().localScale;
        nlohmann::json o = {
            {"name", go->name},
            {"tag", go->tag},
            {"x", dumpNumber(p.x)},
            {"y", dumpNumber(p.y)},
            {"z", dumpNumber(p.z)},
            {"scale", {dumpNumber(s.x), dumpNumber(s.y), dumpNumber(s.z)}},
        };
        if (auto* text = go->getComponent<TextRenderer>()) o["text"] = text->text;
        list.push_back(std::move(o));
    }
    return list;
}

nlohmann::json dumpPrefs(const SettingsStore& store) {
    nlohmann::json prefs = nlohmann::json::object();
    for (auto& [key, value] : store.all()) {
        if (auto* i = std::get_if<int>(&value)) prefs[key] = *i;
        else if (auto* f = std::get_if<float>(&value)) {
            // Stored floats keep their full value; print the shortest text
            // that reads back as the same float.
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf - 1, *f);
            *res.ptr = '\0';
            prefs[key] = std::strtod(buf, nullptr);
        } else prefs[key] = std::get<std::string>(value);
    }
    return prefs;
}

}  // namespace engine::script
