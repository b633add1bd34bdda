/*
 * Shifts the current screen into the history before asking the runtime for the new one; a reset
 * starts again from the splash.
 */
#include "scene/scene.h"

#include "engine/runtime.h"

namespace {
engine::ResetRegistration reset([] {
    Scene::CURRENT_SCENE = Scene::SPLASH;
    Scene::PENULTIMATE_SCENE.clear();
});
}

void Scene::loadLevel(std::string levelName) {
    engine::Log::info("Opening :" + levelName);
    PENULTIMATE_SCENE = CURRENT_SCENE;
    CURRENT_SCENE = levelName;
    engine::Runtime::current().loadScreen(levelName);
}

void Scene::loadSceneAfterSplash() { loadLevel(MAIN_MENU); }
