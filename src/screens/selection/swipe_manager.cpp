#include "screens/selection/swipe_manager.h"

#include <cmath>

#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/object_names.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/focus/focus_ring.h"
#include "screens/buttons/button_actions.h"
#include "screens/buttons/no_address_notice.h"
#include "screens/input/input_manager.h"
#include "screens/selection/camera_movement.h"
#include "screens/selection/level_tile_info.h"
#include "theme/links/link_target.h"

namespace {
bool sideKey(const engine::Input& input, bool right) {
    return right ? input.keyDownThisFrame(engine::Key::Right) || input.padDownThisFrame(engine::PadButton::Right)
                 : input.keyDownThisFrame(engine::Key::Left) || input.padDownThisFrame(engine::PadButton::Left);
}
}  // namespace

bool SwipeManager::touchDevice() const { return runtime().platform().kind == engine::PlatformKind::TouchDevice; }

void SwipeManager::setInputManagerActive(bool active) {
    if (engine::GameObject* im = inputManager_.get()) im->setActive(active);
}

void SwipeManager::Awake() {
    levelStateSaver = runtime().find("LevelStateSaver");
    if (!clickSound) clickSound = engine::AudioLibrary::find("Click");
    inputManager_ = runtime().find("InputManager");
    if (Scene::CURRENT_SCENE == Scene::LEVEL_SELECT && touchDevice()) setInputManagerActive(false);
    // Its clicks and the page swipes are interface sounds: the "UI" switch.
    if (auto* source = getComponent<engine::AudioSource>())
        source->setVolume(runtime().settings().getFloat(Pref::UI_VOLUME_STATUS, 1));
    // Update returns at once until this runs, so input in the first 0.1 s is dropped.
    invoke([this] { inputDisabled = false; }, 0.1f, "enableInput");
}

void SwipeManager::OnDestroy() {
    // However "World" is left, the input manager must not stay switched off.
    setInputManagerActive(true);
}

void SwipeManager::playClick() {
    if (auto* source = getComponent<engine::AudioSource>(); source && clickSound) source->playOneShot(clickSound);
}

void SwipeManager::Update() {
    if (inputDisabled) return;
    engine::Runtime& rt = runtime();
    auto& input = rt.input();
    auto* camera = getComponent<CameraMovement>();
    const bool onWorld = Scene::CURRENT_SCENE == Scene::LEVEL_SELECT;

    if (input.keyDownThisFrame(engine::Key::Back) && touchDevice()) {
        // In the desktop editor the input manager stays on and takes the
        // back key itself; stepping back twice would lose the history.
        if (onWorld) setInputManagerActive(true);
        Scene::loadLevel(Scene::WORLD_SELECT);
        return;
    }
    if (touchDevice() && input.touchCount() > 0) {
        const engine::Touch& t = input.touch(0);
        switch (t.phase) {
            case engine::TouchPhase::Began:
                startPos = lastTouchPos = t.position;
                touchEnded = false;
                break;
            case engine::TouchPhase::Moved:
                lastTouchPos = t.position;
                break;
            case engine::TouchPhase::Ended:
                swipeDistHorizontal = std::fabs(lastTouchPos.x - startPos.x);
                checkForClick = true;
                if (swipeDistHorizontal > minSwipeDistX) {
                    if (camera) camera->MoveCamera(lastTouchPos.x < startPos.x);
                    checkForClick = false;
                }
                touchEnded = true;
                break;
            default:
                break;
        }
    }
    if (touchDevice() && touchEnded && checkForClick && input.pointerReleasedThisFrame() && onWorld) handleRelease();
    // The desktop editor's input manager takes the other presses; the page
    // dots are the pager's own.
    if (!touchDevice() && input.pointerPressedThisFrame())
        if (engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(input.pointerPosition()))) goToTappedDot(*hit.object);
    // The side keys (and the d-pad) turn the page, unless they moved the
    // focus ring from tile to tile.
    // With the ring up, the page turns forward only onto a page that has an
    // open level for the ring to go to.
    if (camera) {
        FocusRing* ring = FocusRing::find(rt);
        const bool ringUp = ring && ring->focused();
        const int perPage = 40;
        auto* store = SaveLevelInformation::find();
        const bool openAhead = !onWorld || !store || store->GetMaxLevel() + 1 >= (camera->sceneIndex + 1) * perPage;
        if (sideKey(input, false) && !(ring && ring->tookSideways(false))) camera->MoveCamera(false);
        if (sideKey(input, true) && !(ring && ring->tookSideways(true)) && (!ringUp || openAhead))
            camera->MoveCamera(true);
    }
}

void SwipeManager::handleRelease() {
    engine::Runtime& rt = runtime();
    engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(rt.input().pointerPosition()));
    if (!hit) return;
    engine::GameObject& go = *hit.object;
    if (goToTappedDot(go)) return;
    if (go.tag == Tags::LEVEL) {
        auto* store = SaveLevelInformation::find();
        auto* tile = go.getComponent<LevelTileInfo>();
        if (!store || !tile || !store->CanLevelBeLoaded(tile->info)) return;
        store->SaveLevel(levelIndexFromName(go.name));
        playClick();
        setInputManagerActive(true);
        BrainOfGame::levelCompletedThisSession = 0;
        BrainOfGame::adAfterNLevel = 5;
        Scene::loadLevel(Scene::GAMEPLAY);
        return;
    }
    // The rate card's buttons are copies of button templates: their names end
    // in "(Clone)", which the button dispatch ignores too.
    const std::string name = Name::dispatchName(go.name);
    if (name == "Up" || name == "OpenWorldSelect") {
        playClick();
        setInputManagerActive(true);
        Scene::loadLevel(Scene::WORLD_SELECT);
    } else if (name == "Rate") {
        if (!link_target::buttonLeadsSomewhere(name)) return no_address_notice::showForButton(rt, name);
        ButtonActions::openRate();
    }
}

bool SwipeManager::goToTappedDot(const engine::GameObject& hit) {
    // The dots are the children "1" … "4" of "PageCounter".
    if (!hit.parent() || hit.parent()->name != "PageCounter") return false;
    // Builds the number digit by digit and passes it on counted from 0: "3" goes to page 2. A name
    // with another character is not a dot.
    int page = 0;
    for (char ch : hit.name) {
        if (ch < '0' || ch > '9') return false;
        page = page * 10 + (ch - '0');
    }
    if (auto* camera = getComponent<CameraMovement>()) camera->MoveToPage(page - 1);
    // The tap counts as used even when no move follows, for instance on the dot of the page in
    // view.
    return true;
}
