#include "engine/script/script_dump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/runtime.h"

namespace engine::script {

namespace {
// The shortest decimal text that reads back as `value`. Some C++ libraries
// (the browser toolchain's) have no floating-point to_chars; there the
// shortest of the printf precisions that round-trips is the same text.
template <typename T>
double viaShortestText(T value) {
    char buf[40];
#if defined(__EMSCRIPTEN__)
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, double(value));
        if (T(std::strtod(buf, nullptr)) == value) break;
    }
#else
    auto res = std::to_chars(buf, buf + sizeof buf - 1, value);
    *res.ptr = '\0';
#endif
    return std::strtod(buf, nullptr);
}
}  // namespace

double dumpNumber(float value) {
    double rounded = std::round(double(value) * 1e4) / 1e4;
    if (rounded == 0) return 0.0;  // no "-0" in dumps
    // Go through the shortest decimal text so 0.1 prints as 0.1.
    return viaShortestText(rounded);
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
            prefs[key] = viaShortestText(*f);
        } else prefs[key] = std::get<std::string>(value);
    }
    return prefs;
}

}  // namespace engine::script
