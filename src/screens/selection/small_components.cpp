/*
 * Small parts shared by the selection screens: measuring the view, choosing art for the current
 * world, placing pages and hiding a group while one member is held. Those that depend on the world
 * read it from the progress store and change nothing without one.
 */
#include "screens/selection/small_components.h"

#include "progress/save_level_information.h"

// Subtracting the two edges cancels the camera's position: -2.8 and 2.8 give 5.6, as do 2.8 and
// 8.4.
float horizontalScreenSize(engine::Runtime& rt) {
    engine::Camera& cam = rt.camera();
    engine::Vec3 left = cam.screenToWorld({0, 0});
    engine::Vec3 right = cam.screenToWorld({float(cam.pixelWidth()), 0});
    return right.x - left.x;
}

void LevelSpriteChanger::Whoo2() {
    if (auto* store = SaveLevelInformation::find()) SetLevelSprite(store->worldNum);
}

void LevelSpriteChanger::SetLevelSprite(int index) {
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->sprite = levels.at(size_t(index));
}

void DestroyMe::Awake() {
    auto* store = SaveLevelInformation::find();
    if (store && worldIndex != store->worldNum) runtime().destroy(gameObject());
}

void GetPosition::Awake() {
    // The leading :: is needed because the field hides the function of the same name.
    horizontalScreenSize = ::horizontalScreenSize(runtime());
    transform().localPosition = {horizontalScreenSize * float(index), 0, 0};
}

void HideUnhideController::Awake() { parentTransform = gameObject().parent(); }

void HideUnhideController::Update() {
    engine::Runtime& rt = runtime();
    engine::GameObject* parent = parentTransform.get();
    if (!parent) return;
    if (!detached_ && rt.input().pointerPressedThisFrame()) {
        engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(rt.input().pointerPosition()));
        if (hit && hit.object == &gameObject()) {
            // Leaves before the parent is switched off, so that it is not switched off with it and
            // can still notice the release.
            gameObject().setParent(nullptr, true);
            parent->setActive(false);
            detached_ = true;
        }
    } else if (detached_ && rt.input().pointerReleasedThisFrame()) {
        parent->setActive(true);
        gameObject().setParent(parent, true);
        detached_ = false;
    }
}
