/*
 * Puts a freshly drawn random level into the progress store and then loads the endless screen
 * again; without a store the draw is skipped but the screen still loads.
 */
#include "progress/endless/endless_mode.h"

#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "screens/scene.h"

namespace endless {

void saveRandomLevel(engine::Runtime&) {
    if (auto* store = SaveLevelInformation::find()) store->saveRandomLevel();
}

void continueStreak(engine::Runtime& rt) {
    saveRandomLevel(rt);
    Scene::loadLevel(Scene::DOT_INFINITY);
}

}  // namespace endless
