/*
 * Fills three text labels once, in Awake, from the progress store, so a later change of world or
 * level does not reach them.
 */
#include "screens/selection/level_labels.h"

#include "engine/errors.h"
#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "theme/constants.h"

namespace {

// Throws when the object or its store component is missing; callers can therefore use the
// reference without a test.
SaveLevelInformation& storeBy(engine::GameObject* go) {
    auto* store = go ? go->getComponent<SaveLevelInformation>() : nullptr;
    if (!store) throw engine::NullReferenceException();
    return *store;
}

void setText(engine::Component& c, const std::string& text) {
    if (auto* tr = c.getComponent<engine::TextRenderer>()) tr->text = text;
}

}  // namespace

void WorldNameSpriteChanger::Awake() {
    setText(*this, Constants::worldName.at(size_t(storeBy(runtime().find("LevelStateSaver")).worldNum)));
}

void LevelName::Awake() {
    // levelNum counts from 0, so 0 reads "Level: 1".
    setText(*this, "Level: " + std::to_string(storeBy(runtime().find("LevelStateSaver")).levelNum + 1));
}

void LevelNameTextManager::Awake() {
    setText(*this, "Lvl: " + std::to_string(storeBy(runtime().findWithTag("Saver")).levelNum + 1));
}
