// Scripted-session command `drag-solution`: draws the current level by hand
// along its stored solution, pressing on the start cell, dragging over one
// cell a frame and releasing, as a player would. A script that plays a level
// this way keeps working when the level content changes.
#include <stdexcept>
#include <vector>

#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/catalogue/solution_pool.h"

namespace {

engine::Vec2 cellPixel(engine::Runtime& rt, const BrainOfGame& brain, int cell) {
    if (cell < 0 || cell >= brain.totalTiles || brain.noOfColumns <= 0)
        throw std::runtime_error("the stored solution leaves the board at cell " + std::to_string(cell));
    engine::Vec3 p = brain.positionMatrix[size_t(cell / brain.noOfColumns)][size_t(cell % brain.noOfColumns)];
    return rt.camera().worldToScreen(brain.transform().transformPoint(p));
}

void noArgs(const std::vector<std::string>& args) {
    if (!args.empty()) throw std::invalid_argument("usage: drag-solution");
}

engine::ScriptCommandRegistration dragSolution("drag-solution", [](engine::Runtime& rt,
                                                                   const std::vector<std::string>& args) {
    noArgs(args);
    BrainOfGame* brain = BrainOfGame::find();
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (!brain || !store) throw std::runtime_error("no board on this screen");
    const std::vector<int> cells = SolutionPool::getSolution(store->worldNum, store->levelNum);
    if (cells.empty()) throw std::runtime_error("the current level has no stored solution");
    rt.input().pointerDown(cellPixel(rt, *brain, cells.front()));
    rt.step(engine::headless::kFrameTime);
    engine::Vec2 last{};
    for (size_t i = 1; i < cells.size(); ++i) {
        last = cellPixel(rt, *brain, cells[i]);
        rt.input().pointerMove(last);
        rt.step(engine::headless::kFrameTime);
    }
    rt.input().pointerUp(cells.size() > 1 ? last : cellPixel(rt, *brain, cells.front()));
    rt.step(engine::headless::kFrameTime);
}, noArgs);

}  // namespace
