// The `discs` section of a scripted-session dump on "SpindraDemo": each disc
// of the screen (name, cell, actualRotaion, initialRotaion, pieColor,
// whether DiscSolved) and the demo's levelIndex, discardInput, move count and
// whether the board is solved. Null on other screens.
#include <string>

#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/flow/gameplay_manager.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "screens/scene.h"

namespace {

// The cell of a level disc ("Disc 17" -> 17); null for a prepared disc.
nlohmann::json cellOf(const std::string& name) {
    const std::string prefix = "Disc ";
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return nullptr;
    const std::string digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return nullptr;
    return std::stoi(digits);
}

engine::ScriptSectionRegistration discs("discs", [](engine::Runtime& rt) -> nlohmann::json {
    if (Scene::CURRENT_SCENE != Scene::SPINDRA_DEMO) return nullptr;
    nlohmann::json list = nlohmann::json::array();
    for (engine::GameObject* go : rt.findAllWithTag("Disc")) {
        auto* disc = go->getComponent<DiscManager>();
        if (!disc) continue;
        list.push_back({{"name", go->name},
                        {"cell", cellOf(go->name)},
                        {"actualRotaion", disc->actualRotaion},
                        {"initialRotaion", disc->initialRotaion},
                        {"pieColor", disc->pieColor},
                        {"solved", disc->DiscSolved()}});
    }
    engine::GameObject* creator = rt.findWithTag("Creator");
    auto* flow = creator ? creator->getComponent<GameplayManager>() : nullptr;
    Brain* brain = flow ? flow->brain() : nullptr;
    return {{"levelIndex", GameplayManager::levelIndex},
            {"discardInput", GameplayManager::discardInput},
            {"moves", flow ? flow->moveCount : 0},
            {"boardSolved", brain ? nlohmann::json(brain->didCompleteGrid()) : nlohmann::json(nullptr)},
            {"completing", flow && flow->completing()},
            {"discs", list}};
});

}  // namespace
