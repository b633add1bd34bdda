#include "screens/board/board_screen.h"

#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/solver/solver_manager.h"
#include "screens/board/generator.h"
#include "screens/provider.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"

namespace board_screen {

std::string levelTitle() {
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (!store) return "Level 1";
    std::string world;
    if (store->worldNum >= 0 && store->worldNum < int(Constants::worldName.size()))
        world = Constants::worldName[size_t(store->worldNum)];
    std::string level = "Level " + std::to_string(store->levelNum + 1);
    return world.empty() ? level : world + " - " + level;
}

namespace {

void topBar(engine::Runtime& rt, const std::string& title) {
    engine::GameObject& bar = rt.createObject("TopBar");
    bar.transform().localPosition = {0, kTopBarY, 0};
    ui::makeText(rt, "LevelName", title, {0, 0, 0}, 0.36f, ui::kInk, &bar);
    const engine::Vec2 icon{0.62f, 0.62f};
    ui::makeButton(rt, "Pause", "", "Pause", {-2.35f, 0, 0}, icon, &bar);
    ui::makeButton(rt, "NightMode", "", "NightModeOff", {-1.6f, 0, 0}, icon, &bar);
    ui::makeButton(rt, "Volume", "", "VolumeOn", {1.6f, 0, 0}, icon, &bar);
    ui::makeButton(rt, "Restart", "", "Restart", {2.35f, 0, 0}, icon, &bar);

    // The gold hint button sits under the board, in reach of the thumb.
    // (SolverManager scales it to 0.4.)
    engine::GameObject& solver = ui::makeButton(rt, "Solver", "", "Solver", {0, -4.35f, 0}, {2.2f, 2.2f});
    auto* manager = solver.addComponent<SolverManager>();
    manager->solverWhite = engine::SpriteLibrary::find("Solver");
}

}  // namespace

engine::GameObject& build(engine::Runtime& rt, const std::string& title) {
    engine::GameObject& board = rt.createObject("Board");
    board.tag = "Brain";
    board.addComponent<engine::AudioSource>();
    auto* brain = board.addComponent<BrainOfGame>();
    brain->playerTemplate = &Provider::getTemplate("Player");
    brain->nextLevelTemplate = &Provider::getTemplate("LevelCompletedPopup");
    brain->winSound = engine::AudioLibrary::find("Win");
    brain->playerPlaceSound = engine::AudioLibrary::find("Place");
    auto* builder = board.addComponent<BoardGenerator>();
    builder->tileTemplate = &Provider::getTemplate("Tile");
    builder->offset = kBoardOffset;
    builder->timeInterval = 4;

    topBar(rt, title);

    engine::GameObject& hooks = rt.createObject("Generator");
    hooks.tag = "Generator";
    hooks.addComponent<Generator>()->gameInputManager = &Provider::getTemplate("GameInputManager");
    return board;
}

}  // namespace board_screen
