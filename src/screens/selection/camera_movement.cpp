/*
 * Slides a pager object towards a target position and copies that position to the shared camera
 * every frame. MoveCamera and MoveToPage start a move by setting `destination`, `sceneIndex` and
 * `timer` and clearing `isSwipePossible`; Update sets the flag again on arrival, so requests made
 * in between are dropped. While a move runs, `sceneIndex` already names the page being approached.
 */
#include "screens/selection/camera_movement.h"

#include <algorithm>

#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "screens/selection/page_counter_manager.h"
#include "screens/selection/small_components.h"

void CameraMovement::Awake() {
    sceneIndex = 0;
    sceneLimit = numOfCards;
    // The leading `::` picks the free function; the bare name would be the float member being
    // assigned.
    horizontalScreenSize = ::horizontalScreenSize(runtime());
    pageCounter = runtime().find("PageCounter");
    invoke([this] { autoScroll(); }, 0.1f, "autoScroll");
}

void CameraMovement::autoScroll() {
    if (Scene::CURRENT_SCENE != Scene::LEVEL_SELECT) return;
    auto* store = SaveLevelInformation::find();
    int maxLevel = store ? store->GetMaxLevel() : -1;
    // Integer division gives the page: 85 / 40 is 2, -1 (no store) gives 0, and 170 / 40 is 4,
    // held to 3.
    sceneIndex = std::clamp(maxLevel / 40, 0, 3);
    engine::Log::info("Before ScreenIndex: " + std::to_string(maxLevel / 40));
    engine::Log::info("ScrollTo: " + std::to_string(sceneIndex));
    engine::Vec3 p = transform().position();
    // Jumps without easing. The offset is added to the current x, so the object must still stand
    // at page 0.
    transform().setPosition({p.x + horizontalScreenSize * float(sceneIndex), p.y, -10});
    syncCamera();
    for (int i = 0; i < 4; ++i) markPage(i, false);
    markPage(sceneIndex, true);
}

void CameraMovement::MoveCamera(bool forwardDirection) {
    if (!isSwipePossible) return;
    startMoving = false;
    if (auto* source = getComponent<engine::AudioSource>()) {
        const engine::AudioClipRef& clip = forwardDirection ? fwd : bck;
        if (clip) source->playOneShot(clip);
    }
    engine::Vec3 p = transform().position();
    destination = {p.x + (forwardDirection ? horizontalScreenSize : -horizontalScreenSize), p.y, -10};
    // At either end the clip has played but no move starts: with a limit of 4, forward from page 3
    // stops here. `isSwipePossible` stays true, so the next swipe is still accepted.
    if ((forwardDirection && sceneIndex + 1 == sceneLimit) || (!forwardDirection && sceneIndex == 0)) return;
    const bool onWorld = Scene::CURRENT_SCENE == Scene::LEVEL_SELECT;
    if (onWorld) markPage(sceneIndex, false);
    startMoving = true;
    sceneIndex += forwardDirection ? 1 : -1;
    timer = runtime().time();
    isSwipePossible = false;
    if (onWorld) markPage(sceneIndex, true);
}

void CameraMovement::MoveToPage(int page) {
    if (!isSwipePossible || page == sceneIndex || page < 0 || page >= sceneLimit) return;
    const bool forward = page > sceneIndex;
    if (auto* source = getComponent<engine::AudioSource>()) {
        const engine::AudioClipRef& clip = forward ? fwd : bck;
        if (clip) source->playOneShot(clip);
    }
    engine::Vec3 p = transform().position();
    // The page difference is signed: from page 3 to page 1 the target lies two widths back.
    destination = {p.x + horizontalScreenSize * float(page - sceneIndex), p.y, -10};
    const bool onWorld = Scene::CURRENT_SCENE == Scene::LEVEL_SELECT;
    if (onWorld) markPage(sceneIndex, false);
    startMoving = true;
    sceneIndex = page;
    timer = runtime().time();
    isSwipePossible = false;
    if (onWorld) markPage(sceneIndex, true);
}

void CameraMovement::Update() {
    if (startMoving) {
        engine::Vec3 p = transform().position();
        // `w` reaches 1 after 1 / `speed` seconds, 0.25 at speed 4. It scales the distance still
        // left, not the whole path, so the steps of successive frames compound.
        float w = engine::clamp01(float(runtime().time() - timer) * speed);
        transform().setPosition(p + (destination - p) * w);
        // A squared distance, about 0.00001 units, which absorbs float rounding in the last step.
        if ((destination - transform().position()).sqrMagnitude() < 9.99999944e-11f) {
            startMoving = false;
            isSwipePossible = true;
        }
    }
    syncCamera();
}

void CameraMovement::OnDestroy() {
    // The camera is shared by every screen: the next one starts centred.
    runtime().camera().position = {0, 0, -10};
}

void CameraMovement::syncCamera() { runtime().camera().position = transform().position(); }

void CameraMovement::markPage(int index, bool current) {
    engine::GameObject* counter = pageCounter.get();
    if (!counter) return;
    // Dots are named from "1", so page 0 looks up "1"; a missing dot is skipped.
    if (engine::GameObject* dot = counter->findChild(std::to_string(index + 1)))
        if (auto* page = dot->getComponent<PageCounterManager>()) page->IsCurrentPage(current);
}
