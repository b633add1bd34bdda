// "WorldSelect": one tile per world with its name and levels done.
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "motion/ambient/delayed_enabler.h"
#include "screens/banner/banner_card.h"
#include "screens/focus/focus_first.h"
#include "screens/selection/percentage_manager.h"
#include "screens/selection/world_name.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {

constexpr engine::Vec2 kTileSize{2.45f, 1.45f};
// Eight tiles fill four rows at y = 3.15, 1.45, -0.25 and -1.95; a step of 1.7 leaves 0.25 between
// tiles 1.45 high.
constexpr float kTopRowY = 3.15f, kRowStep = 1.7f;

void worldTile(engine::Runtime& rt, int index) {
    const int column = index % 2, row = index / 2;
    engine::Vec3 at{(column - 0.5f) * 2.7f, kTopRowY - row * kRowStep, 0};
    const engine::Color fill = Constants::dotColor.at(size_t(index));
    const engine::Color ink = design::inkOn(fill);
    auto& tile = ui::makePanel(rt, "World " + std::to_string(index), "Panel", at, kTileSize, fill, nullptr,
                               ui::kScreenLayer + 1);
    tile.tag = "World";
    tile.addComponent<engine::BoxCollider2D>()->size = kTileSize;
    if (index == 0) tile.addComponent<FocusFirst>();  // the keyboard focus starts on the first world
    auto& name = ui::makeText(rt, "Name", "", {0, 0.32f, -0.01f}, design::kTextHeading, ink, &tile, ui::kScreenLayer + 3);
    name.getComponent<engine::TextRenderer>()->bold = true;
    auto& lock = ui::makePanel(rt, "Lock", "Lock", {0, -0.2f, -0.01f}, {0.4f, 0.4f}, ink, &tile,
                               ui::kScreenLayer + 3);
    auto& percentage = ui::makeText(rt, "Percentage", "", {0, -0.16f, -0.01f}, design::kTextBody, ink, &tile,
                                    ui::kScreenLayer + 3);
    percentage.setActive(false);
    // The levels solved without the hint, under the total (shown once some are done).
    auto& own = ui::makeText(rt, "ByHand", "", {0, -0.5f, -0.01f}, design::kTextCaption, ink, &tile, ui::kScreenLayer + 3);
    own.setActive(false);
    (void)lock;
    name.addComponent<WorldName>();
    percentage.addComponent<PercentageManager>();
}

engine::ScreenRegistration worldSelect("WorldSelect", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Dot Journey");
    for (int i = 0; i < 8; ++i) worldTile(rt, i);
    // The world tiles appear one after another, a tenth of a second apart.
    std::vector<engine::ObjectRef> tiles;
    // Looks the tiles up by the names worldTile gave them, so the two spellings must match and the
    // tiles must exist already. The list runs in index order, left to right and then down.
    for (int i = 0; i < 8; ++i) tiles.push_back(rt.find("World " + std::to_string(i)));
    rt.createObject("WorldReveal").addComponent<DelayedEnabler>(std::move(tiles));
    // Under the tiles, the in-house banner (one request per visit), held
    // against the bottom of the view.
    auto& offer = banner::makeBanner(rt, nullptr, {0, ui::viewBottom(rt) + design::kSpaceS + banner::kSize.y / 2, 0},
                                     ui::kScreenLayer + 1);
    ui::ViewEdgeAnchor::pin(offer, ui::ViewEdgeAnchor::Edge::Bottom);
    ui::nightModeForScreen(rt);
});

}  // namespace
