// The three board screens: the level journey's "GamePlay", the endless
// "DotInfinity" and the four-step "InteractiveTutorial".
#include "devtools/game/level_saver.h"
#include "engine/runtime.h"
#include "progress/endless/dot_infinity_counter.h"
#include "puzzle/board/board_generator.h"
#include "scene/provider.h"
#include "screens/board/board_framing.h"
#include "screens/board/board_screen.h"
#include "screens/board/endless_streak_best.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "startup/run_options.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

engine::ScreenRegistration gamePlay("GamePlay", [](engine::Runtime& rt) {
    board_screen::build(rt, board_screen::levelTitle());
    // Developer export walk through a world, level by level.
    if (RunOptions::exportMode == "levels") rt.createObject("LevelExport").addComponent<LevelSaver>();
    if (RunOptions::exportMode == "solutions") rt.createObject("SolutionExport").addComponent<SolutionSaver>();
    ui::nightModeForScreen(rt);
});

engine::ScreenRegistration dotInfinity("DotInfinity", [](engine::Runtime& rt) {
    board_screen::build(rt, "Dot Infinity");
    // The streak counter, three digits, beside the screen's name on the row
    // below the icons (the icon row has no room left between its groups).
    // The player's best streak at the row's end.
    if (engine::GameObject* name = ui::findDescendant(*rt.find("TopBar"), "LevelName"))
        name->transform().localPosition.x = -1.15f;
    const float rowY = board_screen::iconRowY(rt) - board_screen::kTitleDrop;
    auto& counter = ui::makeText(rt, "DotInfinityCounter", "000", {0.5f, rowY, 0}, design::kTextHeading, ui::kAccent);
    counter.getComponent<engine::TextRenderer>()->bold = true;
    counter.addComponent<DotInfinityCounter>();
    ui::ViewEdgeAnchor::pin(counter, ui::ViewEdgeAnchor::Edge::Top);
    NightTint::set(counter, ui::kAccent, ui::kAccent);  // keeps its colour in both modes
    auto& best = ui::makeText(rt, "EndlessBest", "", {1.85f, rowY, 0}, design::kTextBody, ui::kMuted);
    best.addComponent<EndlessStreakBest>();
    ui::ViewEdgeAnchor::pin(best, ui::ViewEdgeAnchor::Edge::Top);
    NightTint::set(best, ui::kMuted, ui::kMuted);
    ui::nightModeForScreen(rt);
});

engine::ScreenRegistration tutorial("InteractiveTutorial", [](engine::Runtime& rt) {
    // The texts come first: the builder fills them when the screen is entered.
    // The tutorial boards are small: the view keeps the plain play area.
    BoardFraming::frame(rt, 0, 0);
    // The step counter beside the screen's name, as on the endless board.
    auto& counter = ui::makeText(rt, "Counter", "", {1.3f, board_screen::iconRowY(rt) - board_screen::kTitleDrop, 0},
                                 design::kTextBody, ui::kMuted);
    ui::ViewEdgeAnchor::pin(counter, ui::ViewEdgeAnchor::Edge::Top);
    auto& text = ui::makeText(rt, "TutorialText", "", {0, 2.7f, 0}, design::kTextBody, ui::kInk);
    text.getComponent<engine::TextRenderer>()->maxWidth = 5.2f;
    engine::GameObject& board = board_screen::build(rt, "How to play", false);
    if (engine::GameObject* name = ui::findDescendant(*rt.find("TopBar"), "LevelName"))
        name->transform().localPosition.x = -0.35f;
    auto* builder = board.getComponent<BoardGenerator>();
    for (int step = 0; step < 4; ++step)
        builder->tutorialPopup.push_back(&Provider::getTemplate("TutorialPopup" + std::to_string(step)));
    ui::nightModeForScreen(rt);
});

}  // namespace
