/*
 * Works in two stages: layout() stores the centre of every cell on every page, then schedules one
 * delayed createLevel() call per cell. The position list and the running counter genIndex live on
 * the BoardGenerator, so a call carries no index and simply takes the next stored position.
 * layout() has to come first, since it resets both and reads the progress that decides locks and
 * the pulsing tile.
 */
#include "screens/selection/level_tile_layout.h"

#include "engine/errors.h"
#include "engine/runtime.h"
#include "motion/ambient/enable_child.h"
#include "motion/ambient/zoom_in_out.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_generator.h"
#include "scene/provider.h"
#include "screens/selection/level_tile_info.h"
#include "screens/selection/small_components.h"

namespace level_tile_layout {

void layout(BoardGenerator& b) {
    engine::Runtime& rt = b.runtime();
    const float gap = b.gapBetweenTiles / 10;
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (!store) throw engine::NullReferenceException();
    b.maxLevelCompletedIndex = store->maxLevelCompleted.at(size_t(store->worldNum));
    b.genIndex = 0;
    const float w = horizontalScreenSize(rt);
    const int perPage = b.noOfColumns * b.noOfRows;
    // Whole pages only: 5 columns by 8 rows give 40 per page and 4 pages. An empty grid gives no
    // pages instead of a division by zero.
    const int pages = perPage > 0 ? 160 / perPage : 0;
    b.levelLocations.clear();
    engine::Vec2 spawn = BoardGenerator::spawnPosition(b.noOfColumns, b.noOfRows, b.tileSize, gap, 0);
    for (int p = 0; p < pages; ++p) {
        // The delay restarts on each page, so with 4 pages four calls fall due at every step. They
        // still fill the list in order, which puts tiles 0 to 3 on the first page.
        float delay = 0;
        for (int i = 0; i < b.noOfRows; ++i)
            for (int j = 0; j < b.noOfColumns; ++j) {
                engine::Vec3 c = BoardGenerator::cellCentre(spawn, b.tileSize, gap, i, j);
                b.levelLocations.push_back({c.x + w * float(p), c.y});
                b.invoke([&b] { createLevel(b); }, delay, "CreateLevel");
                delay += 0.01f;
            }
    }
    rt.instantiateAt(Provider::getTemplate("RateLevelSelectPopup"), {w * float(pages), -0.75f, 0});
}

void createLevel(BoardGenerator& b) {
    // Returning here leaves genIndex where it is, and the bound keeps a surplus call from reading
    // past the list.
    if (!b.level || b.genIndex >= int(b.levelLocations.size())) return;
    engine::Vec2 at = b.levelLocations[size_t(b.genIndex)];
    engine::GameObject& tile = b.runtime().instantiateAt(*b.level, {at.x, at.y, 0}, b.transform().rotationZ());
    if (auto* info = tile.getComponent<LevelTileInfo>()) {
        info->info.levelNum = b.genIndex;
        // The number goes in first because the lock is decided from it.
        info->SetLock();
    }
    // The name keeps the zero-based index, which the pager reads back on a tap, while the label
    // counts from one: "Level 5" shows "6".
    tile.name = "Level " + std::to_string(b.genIndex);
    if (engine::GameObject* number = tile.findChild("LevelNumber"))
        if (auto* text = number->getComponent<engine::TextRenderer>()) text->text = std::to_string(b.genIndex + 1);
    if (b.genIndex == b.maxLevelCompletedIndex + 1) {
        if (auto* pulse = tile.getComponent<ZoomInOut>()) pulse->loop = true;
        // And a halo pulses behind it.
        tile.addComponent<EnableChild>()->child = engine::Registry::findTemplate("LevelTileHalo");
    }
    ++b.genIndex;
}

}  // namespace level_tile_layout
