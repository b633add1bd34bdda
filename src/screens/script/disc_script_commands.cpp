// Scripted-session words for the disc demo: `disc-level N` sets the index
// the next visit of "SpindraDemo" shows (-1 tutorial, 3 the prompt),
// `disc-solve` runs the board's own solve, and the `discs` section of a dump
// holds each disc of the screen (name, cell, its row and column on the
// board's grid, actualRotaion, initialRotaion, pieColor, whether
// DiscSolved) and the demo's levelIndex, discardInput, move count and
// whether the board is solved (null on other screens).
#include <stdexcept>
#include <string>

#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/board/grid_creator.h"
#include "discdemo/flow/gameplay_manager.h"
#include "discdemo/levels/level_config.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "scene/scene.h"

namespace {

// The cell of a level disc ("Disc 17" -> 17); null for a prepared disc.
nlohmann::json cellOf(const std::string& name) {
    const std::string prefix = "Disc ";
    if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return nullptr;
    const std::string digits = name.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) return nullptr;
    return std::stoi(digits);
}

// The index of `disc-level INDEX`; a bad word is a script error found before the run.
int discLevelArg(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: disc-level INDEX");
    size_t used = 0;
    int index = 0;
    try {
        index = std::stoi(args[0], &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != args[0].size() || index < -1 || index >= LevelConfig::getTotalLevelCount())
        throw std::invalid_argument("disc level must be -1 … " + std::to_string(LevelConfig::getTotalLevelCount() - 1));
    return index;
}

void noArgs(const std::vector<std::string>& args) {
    if (!args.empty()) throw std::invalid_argument("usage: disc-solve");
}

engine::ScriptCommandRegistration discLevel(
    "disc-level", [](engine::Runtime&, const std::vector<std::string>& args) { GameplayManager::levelIndex = discLevelArg(args); },
    [](const std::vector<std::string>& args) { discLevelArg(args); });

engine::ScriptCommandRegistration discSolve("disc-solve", [](engine::Runtime& rt, const std::vector<std::string>& args) {
    noArgs(args);
    engine::GameObject* creator = rt.findWithTag("Creator");
    auto* flow = creator ? creator->getComponent<GameplayManager>() : nullptr;
    Brain* brain = flow ? flow->brain() : nullptr;
    if (!brain) throw std::runtime_error("no disc board on this screen");
    brain->SolveLevel();
}, noArgs);

engine::ScriptSectionRegistration discs("discs", [](engine::Runtime& rt) -> nlohmann::json {
    if (Scene::CURRENT_SCENE != Scene::SPINDRA_DEMO) return nullptr;
    engine::GameObject* creator = rt.findWithTag("Creator");
    auto* grid = creator ? creator->getComponent<GridCreator>() : nullptr;
    const int columns = grid ? grid->columnCount : 0;
    nlohmann::json list = nlohmann::json::array();
    for (engine::GameObject* go : rt.findAllWithTag("Disc")) {
        auto* disc = go->getComponent<DiscManager>();
        if (!disc) continue;
        const nlohmann::json cell = cellOf(go->name);
        const bool placed = cell.is_number() && columns > 0;
        list.push_back({{"name", go->name},
                        {"cell", cell},
                        {"row", placed ? nlohmann::json(cell.get<int>() / columns) : nlohmann::json(nullptr)},
                        {"column", placed ? nlohmann::json(cell.get<int>() % columns) : nlohmann::json(nullptr)},
                        {"actualRotaion", disc->actualRotaion},
                        {"initialRotaion", disc->initialRotaion},
                        {"pieColor", disc->pieColor},
                        {"solved", disc->DiscSolved()}});
    }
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
