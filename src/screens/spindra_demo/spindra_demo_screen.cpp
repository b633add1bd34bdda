// "SpindraDemo", the demo of the disc game: the top bar (back arrow, level
// name, a turning disc icon), the row of moves and star budgets, the store
// control "OpenSpindra" at the bottom, the demo's colours and the controller
// object "Creator" whose GameplayManager decides what the visit shows
// (tutorial, a level, or the download prompt). The back key and the arrow
// return to the main menu.
#include <string>

#include "art/art.h"
#include "discdemo/board/grid_creator.h"
#include "discdemo/flow/gameplay_manager.h"
#include "discdemo/flow/random_rotator_spindra.h"
#include "engine/runtime.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "screens/spindra_demo/disc_board_fit.h"
#include "screens/spindra_demo/disc_hud.h"
#include "screens/spindra_demo/disc_palette.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "theme/audio/check_audio_setting.h"
#include "theme/color_config.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

using engine::GameObject;
using engine::Runtime;
using Edge = ui::ViewEdgeAnchor::Edge;
using namespace design;

constexpr float kStarIcon = 0.26f;
constexpr float kStarPitch = kStarIcon + 0.02f;
constexpr float kNumberWidth = 0.42f;  // room for a budget of up to three digits
// The second row (budgets) sits this far below the first (moves).
constexpr float kBudgetDrop = 0.46f;

float budgetWidth(int stars) { return float(stars) * kStarPitch + kSpaceXS + kNumberWidth; }

// One budget from x = left: N small gold stars and the moves they allow.
GameObject& budget(Runtime& rt, GameObject& row, int stars, float left) {
    for (int i = 0; i < stars; ++i)
        ui::makePanel(rt, "BudgetStar", "Star", {left + kStarPitch * (float(i) + 0.5f), 0, 0}, {kStarIcon, kStarIcon},
                      engine::Color(0.909803927f, 0.717647076f, 0.101960786f, 1), &row, 2);
    GameObject& number = ui::makeText(rt, "Budget" + std::to_string(stars), "0",
                                      {left + float(stars) * kStarPitch + kSpaceXS, 0, 0}, kTextBody, kInk, &row);
    number.getComponent<engine::TextRenderer>()->alignment = engine::TextAlign::Left;
    NightTint::set(number, kInk, kInkOnDark);
    return number;
}

DiscHud& buildHud(Runtime& rt, GameObject& bar) {
    GameObject& hud = rt.createObject("DiscHud");
    auto* view = hud.addComponent<DiscHud>();
    view->title = bar.findChild("Title");
    GameObject& row = rt.createObject("StatsRow", &hud);
    row.transform().localPosition = {0, ui::viewTop(rt) - ui::kBarHeight - kSpaceL, 0};
    ui::ViewEdgeAnchor::pin(row, Edge::Top);
    view->row = &row;
    GameObject& moves = ui::makeText(rt, "Moves", "Moves 0", {0, 0, 0}, kTextButton, kInk, &row);
    moves.getComponent<engine::TextRenderer>()->bold = true;
    NightTint::set(moves, kInk, kInkOnDark);
    view->moves = &moves;
    GameObject& budgets = rt.createObject("Budgets", &row);
    budgets.transform().localPosition = {0, -kBudgetDrop, 0};
    const float total = budgetWidth(3) + budgetWidth(2) + budgetWidth(1) + 2 * kSpaceL;
    float left = -total / 2;
    for (int stars = 3; stars >= 1; --stars) {
        view->budgets[3 - stars] = &budget(rt, budgets, stars, left);
        left += budgetWidth(stars) + kSpaceL;
    }
    return *view;
}

engine::ScreenRegistration demo(Scene::SPINDRA_DEMO, [](Runtime& rt) {
    art::registerAll();  // idempotent; a scripted run may enter the demo first
    ui::screenBackground(rt);

    GameObject& theme = rt.createObject("ColorConfig");
    theme.addComponent<ColorConfig>()->allColor = disc_palette::themeColors();

    GameObject& bar = ui::topBar(rt, "Spindra");
    const float iconX = rt.camera().columnWorldWidth() / 2 - kSpaceS - 0.4f;
    GameObject& icon = ui::makePanel(rt, "SpindraIcon", "DiscIcon", {iconX, 0, -0.02f}, {0.56f, 0.56f},
                                     engine::Color::white(), &bar, ui::kScreenLayer + 21);
    ui::ViewEdgeAnchor::pin(icon, Edge::Right);
    icon.addComponent<RandomRotatorSpindra>();
    DiscHud& hud = buildHud(rt, bar);

    const float buttonY = ui::viewBottom(rt) + kSpaceL + kButton.y / 2;
    GameObject& store = ui::makeButton(rt, GameplayManager::OPEN_SPINDRA, "Get Spindra", "Button", {0, buttonY, 0}, kButton);
    ui::filledButton(store, disc_palette::kButtonBackground);
    ui::ViewEdgeAnchor::pin(store, Edge::Bottom);

    GameObject& creator = rt.createObject("GridCreator");
    creator.tag = "Creator";
    auto* grid = creator.addComponent<GridCreator>();
    grid->discTemplate = &Provider::getTemplate("Disc");
    grid->brainTemplate = &Provider::getTemplate("DiscBoard");
    grid->zoomSpeed = 6;
    grid->zoomDelay = 0.4f;
    creator.addComponent<engine::AudioSource>();
    creator.addComponent<CheckAudioSetting>();
    auto* fit = creator.addComponent<DiscBoardFit>();
    fit->above = hud.row;
    fit->aboveDepth = kBudgetDrop + kTextBody;
    fit->below = &store;
    fit->belowHeight = kButton.y / 2;
    auto* flow = creator.addComponent<GameplayManager>();
    flow->completionSound = engine::AudioLibrary::find("Win");
    flow->turnSound = engine::AudioLibrary::find("Place");

    ui::nightModeForScreen(rt);
});

}  // namespace
