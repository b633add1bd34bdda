#include "screens/board/board_screen.h"

#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/dot_studio_color.h"
#include "puzzle/board/head_marker.h"
#include "puzzle/board/start_marker.h"
#include "puzzle/solver/solver_manager.h"
#include "scene/provider.h"
#include "screens/board/board_framing.h"
#include "screens/board/generator.h"
#include "screens/board/level_tally.h"
#include "screens/board/undo_hold.h"
#include "screens/board/win_celebration.h"
#include "screens/buttons/volume_manager.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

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

// An icon button of the bar: ink glyph by day, white at night, with a touch
// area a little larger than the glyph.
using Edge = ui::ViewEdgeAnchor::Edge;

engine::GameObject& icon(engine::Runtime& rt, const char* name, const char* sprite, float x, engine::GameObject& bar) {
    engine::GameObject& b = ui::makeButton(rt, name, "", sprite, {x, 0, 0}, {kIconSize, kIconSize}, &bar);
    b.getComponent<engine::BoxCollider2D>()->size = {kIconTouch, kIconTouch};
    ui::ViewEdgeAnchor::pin(b, x < 0 ? Edge::Left : Edge::Right);
    NightTint::set(b, design::kInk, design::kInkOnDark);
    return b;
}

void topBar(engine::Runtime& rt, const std::string& title) {
    // A row of icons along the top edge of the view (pause, restart and undo
    // at the left, night mode and sound at the right) and the level name on its own
    // row below, so a long name never runs into an icon on any window shape.
    engine::GameObject& bar = rt.createObject("TopBar");
    bar.transform().localPosition = {0, iconRowY(rt), 0};
    ui::ViewEdgeAnchor::pin(bar, Edge::Top);
    const float edge = rt.camera().columnWorldWidth() / 2 - design::kSpaceS - kIconTouch / 2;
    const float pitch = kIconTouch + design::kSpaceXS;
    icon(rt, "Pause", "Pause", -edge, bar);
    icon(rt, "Restart", "Restart", -edge + pitch, bar);
    icon(rt, "Undo", "Undo", -edge + 2 * pitch, bar).addComponent<UndoHold>();
    icon(rt, "NightMode", "NightModeOff", edge - pitch, bar);
    // The sound icon shows the stored switches when the screen is entered.
    icon(rt, "Volume", "VolumeOn", edge, bar).addComponent<VolumeManager>();
    auto& name = ui::makeText(rt, "LevelName", title, {0, -kTitleDrop, 0}, design::kTextButton, design::kInk, &bar);
    name.getComponent<engine::TextRenderer>()->bold = true;
    name.getComponent<engine::TextRenderer>()->maxWidth = 5.625f - 2 * design::kSpaceS;

    // The gold hint button sits under the board at the bottom edge, in reach
    // of the thumb. (SolverManager scales it to 0.4.)
    const float solverY = ui::viewBottom(rt) + design::kSpaceXS + kSolverSize * 0.2f;
    engine::GameObject& solver = ui::makeButton(rt, "Solver", "", "Solver", {0, solverY, 0}, {kSolverSize, kSolverSize});
    ui::ViewEdgeAnchor::pin(solver, Edge::Bottom);
    auto* manager = solver.addComponent<SolverManager>();
    manager->solverWhite = engine::SpriteLibrary::find("Solver");
}

}  // namespace

float iconRowY(engine::Runtime& rt) { return ui::viewTop(rt) - design::kSpaceS - kIconTouch / 2; }

engine::GameObject& build(engine::Runtime& rt, const std::string& title, bool storedLevel) {
    // The view is framed for the current level before the bars are laid out
    // against its edges; the board's own entry step frames it again for the
    // board it actually lays out.
    SaveLevelInformation* store = storedLevel ? SaveLevelInformation::find() : nullptr;
    if (store) BoardFraming::frame(rt, store->numOfRows, store->numOfColumns);
    else BoardFraming::frame(rt, 0, 0);
    // The studio palette the path pieces read their style's colour from.
    DotStudioColor::create(rt);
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
    board.addComponent<BoardFraming>();

    // The ring round the start cell, under the pieces and their connectors.
    engine::GameObject& marker = rt.createObject("StartMarker");
    auto* ring = marker.addComponent<engine::SpriteRenderer>();
    ring->sprite = engine::SpriteLibrary::find("StartRing");
    ring->sortingOrder = 1;
    marker.addComponent<StartMarker>();

    // The glow behind the head of the line, under the pieces.
    engine::GameObject& headMarker = rt.createObject("HeadMarker");
    auto* glow = headMarker.addComponent<engine::SpriteRenderer>();
    glow->sprite = engine::SpriteLibrary::find("HeadGlow");
    glow->sortingOrder = 1;
    headMarker.addComponent<HeadMarker>();

    // The ripple and burst of a solved board, over the pieces.
    rt.createObject("WinCelebration").addComponent<WinCelebration>();
    // The time and moves of the level, for the completion sheet.
    rt.createObject("LevelTally").addComponent<LevelTally>();

    topBar(rt, title);

    engine::GameObject& hooks = rt.createObject("Generator");
    hooks.tag = "Generator";
    hooks.addComponent<Generator>()->gameInputManager = &Provider::getTemplate("GameInputManager");
    return board;
}

}  // namespace board_screen
