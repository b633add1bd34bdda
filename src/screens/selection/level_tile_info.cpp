/*
 * Compares the tile's level with the store's progress and shows or hides its lock mark.
 */
#include "screens/selection/level_tile_info.h"

#include "progress/save_level_information.h"

void LevelTileInfo::SetLock() {
    auto* store = SaveLevelInformation::find();
    // Without a store, -1 leaves index 0 open and locks 1 upward.
    locked_ = isLocked(info.levelNum, store ? store->GetMaxLevel() : -1);
    if (engine::GameObject* block = gameObject().findChild("Block")) block->setActive(locked_);
}
