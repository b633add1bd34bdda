/*
 * Turns the stored progress of one world into two texts on its tile: the completion total and, in
 * the sibling "ByHand", the levels solved without the hint. Both are written once, in Awake(), so
 * later progress needs a newly created label to show.
 */
#include "screens/selection/percentage_manager.h"

#include "engine/runtime.h"
#include "progress/records/hint_marks.h"
#include "progress/save_level_information.h"
#include "screens/selection/world_name.h"

void PercentageManager::Awake() {
    int index = worldIndexOfTile(gameObject());
    auto* store = SaveLevelInformation::find();
    // The store keeps the highest completed index, so 11 means 12 levels done and -1 means none.
    int done = store ? store->maxLevelCompleted.at(size_t(index)) + 1 : 0;
    if (auto* text = getComponent<engine::TextRenderer>()) text->text = std::to_string(done) + "/160";
    // Under the total, how many of those levels the player solved without the hint.
    engine::GameObject* tile = gameObject().parent();
    engine::GameObject* own = tile ? tile->findChild("ByHand") : nullptr;
    if (!own) return;
    auto* line = own->getComponent<engine::TextRenderer>();
    if (line) line->text = std::to_string(hint_marks::solvedByHand(runtime().settings(), index, done)) + " by hand";
    own->setActive(done > 0);
}
