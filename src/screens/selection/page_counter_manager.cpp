/*
 * Chooses a dot's lit and grey colours once, when the dot is created, and afterwards only switches
 * the sprite between them. Awake() must set both before IsCurrentPage() is called, as that paints
 * with whatever they hold.
 */
#include "screens/selection/page_counter_manager.h"

#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "theme/constants.h"

void PageCounterManager::Awake() {
    blockedColor = {0.6156863f, 0.6156863f, 0.6156863f, 1};
    selectColor = Constants::dotColor[0];
    if (Scene::CURRENT_SCENE == Scene::LEVEL_SELECT) {
        // Without a progress store the first dot colour stays. A world number beyond the colour
        // table throws.
        if (auto* store = SaveLevelInformation::find()) selectColor = Constants::dotColor.at(size_t(store->worldNum));
    } else if (Scene::CURRENT_SCENE == Scene::DOT_STUDIO) {
        selectColor = {1.6129032f, 0.4117647f, 0, 1};
    }
    IsCurrentPage(false);
    // Dot "1" starts lit.
    if (name() == "1") IsCurrentPage(true);
}

void PageCounterManager::IsCurrentPage(bool status) {
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->color = status ? selectColor : blockedColor;
}

void PageCounterManager::setSelectColor(engine::Color) {
    if (Scene::CURRENT_SCENE == Scene::LEVEL_SELECT)
        if (auto* store = SaveLevelInformation::find()) worldIndex = store->worldNum;
}
