#include "screens/input/input_manager.h"

#include "discdemo/flow/gameplay_manager.h"
#include "discdemo/flow/spindra_demo_tutorial.h"
#include "engine/errors.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "scene/object_names.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/buttons/button_actions.h"
#include "screens/buttons/no_address_notice.h"
#include "screens/input/back_step.h"
#include "screens/dot_studio/dot_studio_manager.h"
#include "screens/focus/focus_ring.h"
#include "screens/input/banner_target.h"
#include "screens/popups/main_action.h"
#include "screens/selection/level_tile_info.h"
#include "theme/links/link_target.h"

// Reads the digits after the first blank and stops at the next blank or the end: "Level 12" gives
// 1, then 1 * 10 + 2 = 12, and "Level 12 x" also gives 12. A name with no blank, with nothing
// after it, or with a non-digit in the number throws FormatException.
int levelIndexFromName(const std::string& name) {
    auto blank = name.find(' ');
    if (blank == std::string::npos || blank + 1 >= name.size()) throw engine::FormatException();
    int value = 0;
    for (size_t i = blank + 1; i < name.size() && name[i] != ' '; ++i) {
        char ch = name[i];
        if (ch < '0' || ch > '9') throw engine::FormatException();
        value = value * 10 + (ch - '0');
    }
    return value;
}

void InputManager::Awake() {
    levelStateSaver = runtime().find(Name::LEVEL_STATE_SAVER);
    // A press of the keyboard focus takes the same route as a tap.
    FocusRing::setPresser([this](engine::GameObject& target) { pressFocused(target); });
    if (!clickSound) clickSound = engine::AudioLibrary::find("Click");
    // The interface-sound switch applies to this source from the start.
    if (auto* source = getComponent<engine::AudioSource>())
        if (auto* store = SaveLevelInformation::find()) source->setVolume(store->uiVolumeStatus);
}

void InputManager::Update() {
    engine::Runtime& rt = runtime();
    if (rt.input().pointerPressedThisFrame()) {
        engine::Vec3 world = rt.camera().screenToWorld(rt.input().pointerPosition());
        if (engine::PointHit hit = rt.pointQuery(world)) route(*hit.object);
    }
    if (rt.input().keyDownThisFrame(engine::Key::Back)) onBackPressed();
    // Enter (or a controller's A) presses what the focus ring holds; with
    // the ring down, the main button of the popup in view.
    if (rt.input().keyDownThisFrame(engine::Key::Enter) || rt.input().padDownThisFrame(engine::PadButton::A)) {
        FocusRing* ring = FocusRing::find(rt);
        if (!ring || !ring->tookPress()) pressPopupMainButton();
    }
}

InputManager* InputManager::find(engine::Runtime& rt) {
    engine::GameObject* go = rt.findWithTag("InputManager");
    return go ? go->getComponent<InputManager>() : nullptr;
}

// Without a popup Enter does nothing. That check has to come first, since the second lookup
// searches the whole scene and could otherwise press a main button that belongs to no popup.
void InputManager::pressPopupMainButton() {
    engine::GameObject* popup = runtime().findWithTag(Tags::POPUP);
    if (!popup) return;
    if (auto* main = popup->getComponentInChildren<popups::MainAction>()) return route(main->gameObject());
    // Staged popups place their buttons beside themselves, not under them.
    if (auto* main = runtime().findObjectOfType<popups::MainAction>()) route(main->gameObject());
}

void InputManager::pressFocused(engine::GameObject& target) {
    // The dot studio reads its own taps: its style tiles and its two
    // buttons are pressed through it.
    if (auto* studio = runtime().findObjectOfType<DotStudioManager>()) {
        if (target.tag == Tags::DOT_SHAPE) return studio->selectDotShape(target);
        if (target.name == "SaveDotStudio") return studio->saveDotStudio();
        if (target.name == "ResetDotStudio") return studio->resetDotStudio();
    }
    route(target);
    // On the disc demo a tap is read by its controller (discs, continue,
    // store) and then by the tutorial, in that order each frame: a press is
    // handed to them the same way.
    if (auto* discs = runtime().findObjectOfType<GameplayManager>()) discs->pressFocused(target);
    if (auto* tutorial = runtime().findObjectOfType<SpindraDemoTutorial>()) tutorial->tap(target);
}

void InputManager::playClick() {
    if (auto* source = getComponent<engine::AudioSource>(); source && clickSound) source->playOneShot(clickSound);
}

void InputManager::route(engine::GameObject& hit) {
    if (hit.tag == Tags::LEVEL) {
        playClick();
        auto* store = SaveLevelInformation::find();
        auto* tile = hit.getComponent<LevelTileInfo>();
        if (store && tile && store->CanLevelBeLoaded(tile->info)) {
            store->SaveLevel(levelIndexFromName(hit.name));
            Scene::loadLevel(Scene::GAMEPLAY);
        }
    } else if (hit.tag == Tags::WORLD) {
        playClick();
        if (auto* store = SaveLevelInformation::find()) store->SaveWorld(hit);
        Scene::loadLevel(Scene::LEVEL_SELECT);
    } else if (hit.tag == Tags::BUTTON) {
        // A link button whose link has no host is shown disabled: no click,
        // no action, only a line saying there is no address for it.
        const std::string name = Name::dispatchName(hit.name);
        if (!link_target::buttonLeadsSomewhere(name)) return no_address_notice::showForButton(runtime(), name);
        playClick();
        ButtonActions::performButtonAction(hit);
    } else if (hit.name == "GameName") {
        if (++gameNameHitCounter == STAR_TAPS) runtime().settings().setInt(Pref::IS_STAR_ENABLED, 1);
    } else if (hit.tag == Tags::BANNER) {
        playClick();
        if (auto* banner = hit.getComponent<BannerTarget>()) banner->performBanerAction();
    }
}

void InputManager::onBackPressed() { back_step::stepBack(runtime()); }
