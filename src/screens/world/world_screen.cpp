// "World": the 160 level tiles of the current world on four pages and the
// rate card after them, with the pager on the camera object, the world's
// name, the page dots and "Up".
#include "engine/runtime.h"
#include "puzzle/board/board_generator.h"
#include "scene/provider.h"
#include "screens/selection/camera_movement.h"
#include "screens/selection/level_labels.h"
#include "screens/selection/level_tile_layout.h"
#include "screens/selection/page_counter_manager.h"
#include "screens/selection/swipe_manager.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/world/world_pages_follow_width.h"

namespace {

engine::ScreenRegistration world("World", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    rt.camera().position = {0, 0, -10};

    // The camera object carries the pager; what must stay in view rides on it.
    auto& cam = rt.createObject("Main Camera");
    cam.transform().localPosition = {0, 0, -10};
    auto& bar = ui::topBar(rt, "", &cam);
    bar.transform().localPosition.z = 10;
    bar.findChild("Title")->addComponent<WorldNameSpriteChanger>();

    // Four pages of 40 level tiles, then the rate card; one dot per page.
    constexpr int kPages = 5;
    auto& dots = rt.createObject("PageCounter", &cam);
    dots.transform().localPosition = {0, ui::viewBottom(rt) + 0.55f, 10};
    for (int i = 0; i < kPages; ++i) {
        const float x = (float(i) - float(kPages - 1) / 2) * 0.45f;
        auto& dot = ui::makePanel(rt, std::to_string(i + 1), "PageDot", {x, 0, 0}, {0.22f, 0.22f},
                                  ui::kMuted, &dots, ui::kScreenLayer + 5);
        dot.addComponent<PageCounterManager>();
        // Tappable: a touch area a little larger than the dot.
        dot.addComponent<engine::BoxCollider2D>()->size = {0.42f, 0.42f};
    }

    cam.addComponent<engine::AudioSource>();
    auto* movement = cam.addComponent<CameraMovement>();
    movement->speed = 4;
    movement->numOfCards = kPages;
    movement->fwd = movement->bck = engine::AudioLibrary::find("Swipe");
    auto* swipe = cam.addComponent<SwipeManager>();
    swipe->minSwipeDistX = 60;
    cam.addComponent<WorldPagesFollowWidth>();

    auto& board = rt.createObject("LevelBoard");
    auto* builder = board.addComponent<BoardGenerator>();
    builder->noOfColumns = 5;
    builder->noOfRows = 8;
    builder->tileSize = {0.75f, 0.75f};
    builder->gapBetweenTiles = 2.2f;  // tenths of a unit on this screen
    builder->level = &Provider::getTemplate("LevelTile");
    BoardGenerator::levelSelectLayout = level_tile_layout::layout;
    ui::nightModeForScreen(rt);
});

}  // namespace
