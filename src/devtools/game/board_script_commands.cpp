// Scripted-session words for the board: `level WORLD INDEX` makes a level
// current as a level tile would, `cell K` is the centre of board cell K for
// tap/down/move, `hint` runs the solver button's action, and the `board`
// section of a dump shows the board and the path.
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"

namespace {

int parseArg(const std::string& word, const char* what) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(word, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != word.size()) throw std::invalid_argument(std::string("bad ") + what + " '" + word + "'");
    return value;
}

// World and index of `level WORLD INDEX`, checked before the script runs.
std::pair<int, int> levelArgs(const std::vector<std::string>& args) {
    if (args.size() != 2) throw std::invalid_argument("usage: level WORLD INDEX");
    int world = parseArg(args[0], "world"), index = parseArg(args[1], "level");
    if (world < 0 || world > 7) throw std::invalid_argument("world must be 0 … 7");
    if (index < 0 || index > 159) throw std::invalid_argument("level must be 0 … 159");
    return {world, index};
}

void noArgs(const std::vector<std::string>& args, const char* usage) {
    if (!args.empty()) throw std::invalid_argument(std::string("usage: ") + usage);
}

int cellArg(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: cell INDEX");
    int k = parseArg(args[0], "cell");
    if (k < 0) throw std::invalid_argument("no cell " + args[0]);
    return k;
}

engine::ScriptCommandRegistration level(
    "level",
    [](engine::Runtime&, const std::vector<std::string>& args) {
        auto [world, index] = levelArgs(args);
        SaveLevelInformation* store = SaveLevelInformation::find();
        if (!store) throw std::runtime_error("no progress store yet (start the run first)");
        store->SaveWorld(world);
        store->SaveLevel(index);
    },
    [](const std::vector<std::string>& args) { levelArgs(args); });

engine::ScriptCommandRegistration hint(
    "hint",
    [](engine::Runtime&, const std::vector<std::string>& args) {
        noArgs(args, "hint");
        BrainOfGame* brain = BrainOfGame::find();
        if (!brain) throw std::runtime_error("no board on this screen");
        brain->DisplayPath(100);
    },
    [](const std::vector<std::string>& args) { noArgs(args, "hint"); });

engine::ScriptPointRegistration cell(
    "cell",
    [](engine::Runtime&, const std::vector<std::string>& args, float& x, float& y) {
        int k = cellArg(args);
        BrainOfGame* brain = BrainOfGame::find();
        if (!brain) throw std::runtime_error("no board on this screen");
        if (k >= brain->totalTiles || brain->noOfColumns <= 0) throw std::runtime_error("no cell " + args[0]);
        engine::Vec3 p = brain->positionMatrix[size_t(k / brain->noOfColumns)][size_t(k % brain->noOfColumns)];
        p = brain->transform().transformPoint(p);
        x = p.x;
        y = p.y;
        return true;
    },
    // The largest board has 16 x 15 cells; whether a cell exists on the board
    // shown is known only when the line runs.
    [](const std::vector<std::string>& args) {
        if (cellArg(args) >= 16 * 15) throw std::invalid_argument("no cell " + args[0] + " on any board");
    });

engine::ScriptSectionRegistration boardSection("board", [](engine::Runtime&) -> nlohmann::json {
    BrainOfGame* brain = BrainOfGame::find();
    if (!brain) return nullptr;
    return {
        {"rows", brain->noOfRows},
        {"columns", brain->noOfColumns},
        {"start", brain->startPosition},
        {"blocked", brain->blockedTilesIndexes},
        {"path", brain->pathCells()},
        {"movesMadeByPlayer", brain->movesMadeByPlayer},
        {"numOfSteps", brain->numOfSteps},
        {"isInputEnabled", brain->isInputEnabled},
        {"isSolverUsing", brain->isSolverUsing},
        {"playerWonGame", brain->playerWonGame},
    };
});

}  // namespace
