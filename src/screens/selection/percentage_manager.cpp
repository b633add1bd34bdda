/*
 * Writes a world tile's completion text once, when the label is created.
 */
#include "screens/selection/percentage_manager.h"

#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "screens/selection/world_name.h"

void PercentageManager::Awake() {
    int index = worldIndexOfTile(gameObject());
    auto* store = SaveLevelInformation::find();
    // The store keeps an index, so 11 means 12 levels done and -1 means 0.
    int done = store ? store->maxLevelCompleted.at(size_t(index)) + 1 : 0;
    if (auto* text = getComponent<engine::TextRenderer>()) text->text = std::to_string(done) + "/160";
}
