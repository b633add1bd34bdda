/*
 * Turns touches, arrow keys and clicks into page swipes and style choices, and writes the chosen
 * style to the settings. Start finds the page dots and the container, opens the first page and
 * marks the style in force; after that Update follows the view width and then reads input. The
 * page in view and the chosen index are the shared state, changed through swipeTo and
 * selectDotShape, which each stop their previous coroutine before starting another. A choice stays
 * in memory until Save or Reset writes the settings and loads Scene::PENULTIMATE_SCENE.
 */
#include "screens/dot_studio/dot_studio_manager.h"

#include <cmath>

#include "motion/morph_utils.h"
#include "motion/motion_utils.h"
#include "progress/pref.h"
#include "puzzle/board/dot_style.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/dot_studio/dot_shape_grid_creator.h"
#include "screens/dot_studio/style_preview.h"
#include "screens/focus/focus_ring.h"
#include "screens/selection/page_counter_manager.h"

namespace {
constexpr float kSwipeSpeed = 5;
constexpr float kChosenScale = 0.8f;
constexpr float kZoomSpeed = 12;
constexpr float kSecondButtonDelay = 0.1f;

// A reference that yields no object is skipped, so a studio built without one of the buttons still
// runs.
void showObject(const engine::ObjectRef& ref, bool shown) {
    if (engine::GameObject* go = ref.get()) go->setActive(shown);
}
}  // namespace

// "DotShape 17" has its blank at position 8, which leaves "17": first 1, then 1 * 10 + 7 = 17. A
// second blank, a sign or another non-digit gives -1.
int DotStudioManager::indexFromTileName(const std::string& name) {
    const auto blank = name.find(' ');
    if (blank == std::string::npos) return -1;
    const std::string digits = name.substr(blank + 1);
    // Three digits at most keep the value within 999, so the sum below cannot overflow. Whether a
    // style of that index exists is not checked here.
    if (digits.empty() || digits.size() > 3) return -1;
    int value = 0;
    for (char ch : digits) {
        if (ch < '0' || ch > '9') return -1;
        value = value * 10 + (ch - '0');
    }
    return value;
}

void DotStudioManager::Start() {
    engine::Runtime& rt = runtime();
    if (engine::GameObject* dots = gameObject().findChild("PageCounter")) {
        pageCounter1 = dots->findChild("1");
        pageCounter2 = dots->findChild("2");
        pageCounter3 = dots->findChild("3");
    }
    // Must be measured before swipeTo(0), which multiplies by this width; followViewWidth later
    // compares against it to notice a resize.
    screenSize = {rt.camera().visibleWorldWidth(), rt.camera().visibleWorldHeight()};
    dotStudioItemContainer = rt.find("DotStudioItemContainer");
    // Read before any tile is zoomed, because selectDotShape returns the unchosen tiles to this
    // scale. Without a tile the default of 0.75 stays.
    if (engine::GameObject* tile = rt.findWithTag(Tags::DOT_SHAPE)) defaultShapeScale = tile->transform().localScale.x;
    if (auto* source = getComponent<engine::AudioSource>())
        source->setVolume(rt.settings().getFloat(Pref::VOLUME_STATUS, 1));
    startCoroutine(enableButton());
    // The first page opens even if the style in force lies on another, as style 50 does (50 / 24 =
    // page 2).
    swipeTo(0);
    // The style in force is shown as chosen, so saving without a new tap
    // keeps it rather than switching it off.
    if (std::optional<int> style = dot_style::activeStyle(rt.settings())) selectDotShape(*style);
}

// Both buttons start inactive; "Save" appears at once and "Reset" a tenth of a second later.
engine::Routine DotStudioManager::enableButton() {
    showObject(dotStudioSaveBtn, true);
    co_await engine::WaitForSeconds{kSecondButtonDelay};
    showObject(dotStudioResetBtn, true);
}

// Clears all the page dots before lighting one, so the previous page's dot cannot stay lit. The
// index is not clamped: swipeLeft and swipeRight keep it within 0 … 2.
void DotStudioManager::swipeTo(int index) {
    currentScreen = index;
    const engine::ObjectRef dots[kPageCount] = {pageCounter1, pageCounter2, pageCounter3};
    for (const engine::ObjectRef& dot : dots)
        if (dot)
            if (auto* page = dot->getComponent<PageCounterManager>()) page->IsCurrentPage(false);
    if (index >= 0 && index < kPageCount && dots[index])
        if (auto* page = dots[index]->getComponent<PageCounterManager>()) page->IsCurrentPage(true);
    engine::GameObject* container = dotStudioItemContainer.get();
    if (!container) return;
    // A new move starts from where the container is; the one it replaces
    // must not pull it back when it ends.
    if (swipe_.valid()) stopCoroutine(swipe_);
    // Pages extend to the right, so the container moves left: at a view width of 6, page 2 needs x
    // = -12.
    swipe_ = startCoroutine(MotionUtils::_translate(container, {-screenSize.x * float(index), 0, 0}, kSwipeSpeed,
                                                   Ease::LINEAR, false, false));
}

// Does nothing on the first page; the pages do not wrap round.
void DotStudioManager::swipeLeft() {
    if (currentScreen != 0) swipeTo(currentScreen - 1);
}

void DotStudioManager::swipeRight() {
    if (currentScreen != kPageCount - 1) swipeTo(currentScreen + 1);
}

// Each tile moves by the change in width times its page number. If the width grows from 6 to 7,
// tile 5 stays, tile 30 moves by 1 and tile 50 by 2.
void DotStudioManager::followViewWidth() {
    const float width = runtime().camera().visibleWorldWidth();
    const float shift = width - screenSize.x;
    // This runs every frame, so an unchanged width has to leave here before any tile is touched or
    // a swipe is stopped.
    if (std::fabs(shift) < 1e-4f) return;
    findTiles();
    auto move = [](engine::GameObject& go, float dx) {
        engine::Vec3 p = go.transform().position();
        go.transform().setPosition({p.x + dx, p.y, p.z});
    };
    for (const engine::ObjectRef& ref : dotShapeArr)
        if (engine::GameObject* tile = ref.get()) {
            const int n = indexFromTileName(tile->name);
            // The integer division gives the page: 0 … 23 is page 0, 24 … 47 page 1, the rest page
            // 2.
            if (n >= 0) move(*tile, shift * float(n / DotShapeGridCreator::kPerPage));
        }
    if (engine::GameObject* more = runtime().find("More")) move(*more, shift * float(kPageCount - 1));
    // Storing the new width makes the shift zero on the next frame, so the tiles move only once
    // per change.
    screenSize = {width, runtime().camera().visibleWorldHeight()};
    // A swipe still running aims at a target worked out from the old width and would pull the
    // container away from the position set next.
    if (swipe_.valid()) stopCoroutine(swipe_);
    if (engine::GameObject* container = dotStudioItemContainer.get())
        container->transform().setPosition({-width * float(currentScreen), 0, 0});
}

void DotStudioManager::Update() {
    engine::Runtime& rt = runtime();
    engine::Input& input = rt.input();
    // Comes before the input, so a swipe in this frame already uses the new width.
    followViewWidth();
    if (rt.platform().kind == engine::PlatformKind::TouchDevice) {
        if (input.touchCount() > 0) {
            const engine::Touch& t = input.touch(0);
            const engine::Vec3 at{t.position.x, t.position.y, 0};
            switch (t.phase) {
                case engine::TouchPhase::Began:
                    startPos = lastTouchPos = at;
                    touchEnded = false;
                    break;
                case engine::TouchPhase::Moved:
                    lastTouchPos = at;
                    break;
                case engine::TouchPhase::Ended:
                    // A lift counts as a tap until the distance test proves it a swipe.
                    checkForClick = true;
                    // Measured sideways from where the touch began to its last Moved position. At
                    // the default limit 100 pixels is still a tap and 101 turns the page.
                    if (std::fabs(lastTouchPos.x - startPos.x) > minSwipeDistX) {
                        // A finger moving right brings the previous page in.
                        if (lastTouchPos.x >= startPos.x) swipeLeft();
                        else swipeRight();
                        checkForClick = false;
                    }
                    touchEnded = true;
                    break;
                default:
                    break;
            }
        }
        // Both flags stay set after the lift, so the release test is what keeps the click from
        // repeating every frame. The scene test drops a tap once another screen is current.
        if (touchEnded && checkForClick && input.pointerReleasedThisFrame() && Scene::CURRENT_SCENE == Scene::DOT_STUDIO)
            onClick();
    } else {
        // The side keys turn the page, unless they moved the focus ring.
        FocusRing* ring = FocusRing::find(runtime());
        if (input.keyDownThisFrame(engine::Key::Left) && !(ring && ring->tookSideways(false))) swipeLeft();
        if (input.keyDownThisFrame(engine::Key::Right) && !(ring && ring->tookSideways(true))) swipeRight();
        // Without a touch drag to tell apart from a tap, the press itself chooses; on a touch
        // device the choice waits for the lift.
        if (input.pointerPressedThisFrame()) onClick();
    }
}

void DotStudioManager::onClick() {
    engine::Runtime& rt = runtime();
    engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(rt.input().pointerPosition()));
    if (!hit) return;
    engine::GameObject& go = *hit.object;
    // Tiles are recognised by tag because their names differ by index; the two buttons are
    // recognised by name.
    if (go.tag == Tags::DOT_SHAPE) {
        selectDotShape(go);
    } else if (go.name == "SaveDotStudio") {
        saveDotStudio();
    } else if (go.name == "ResetDotStudio") {
        resetDotStudio();
    }
}

// Taps arrive here, while Start calls the index overload directly, so marking the stored style on
// entry makes no click.
void DotStudioManager::selectDotShape(engine::GameObject& dotShape) {
    const int index = indexFromTileName(dotShape.name);
    if (index < 0) {
        engine::Log::warning("DotStudio: no style index in the tile name \"" + dotShape.name + "\"");
        return;
    }
    // The click is an interface sound: silent while "UI" is off, even though
    // the source's volume is the combined switch (1 while the music plays).
    const bool interfaceSounds = runtime().settings().getFloat(Pref::UI_VOLUME_STATUS, 1) != 0;
    if (auto* source = getComponent<engine::AudioSource>(); source && clickSound && interfaceSounds)
        source->playOneShot(clickSound);
    selectDotShape(index);
}

// The list is filled once and then reused, so tiles created later would be neither highlighted nor
// shifted. An empty result is searched for again on the next call.
void DotStudioManager::findTiles() {
    if (!dotShapeArr.empty()) return;
    for (engine::GameObject* tile : runtime().findAllWithTag(Tags::DOT_SHAPE)) dotShapeArr.emplace_back(tile);
}

void DotStudioManager::showChosen(engine::GameObject& tile, bool chosen) {
    if (engine::GameObject* mark = tile.findChild("Select")) mark->setActive(chosen);
}

void DotStudioManager::selectDotShape(int dotShapeIndex) {
    findTiles();
    selectDotShapeIndex = dotShapeIndex;
    // Only one tile grows at a time: a zoom still running on the tile chosen
    // before would leave it enlarged.
    if (zoom_.valid()) stopCoroutine(zoom_);
    for (const engine::ObjectRef& ref : dotShapeArr) {
        engine::GameObject* tile = ref.get();
        if (!tile) continue;
        if (indexFromTileName(tile->name) == dotShapeIndex) {
            zoom_ = startCoroutine(MorphUtils::_zoomIn(tile, kChosenScale, kZoomSpeed, 0, false, false));
            showChosen(*tile, true);
        } else {
            // Set at once rather than animated, which also undoes a zoom that was stopped half-way
            // above.
            tile->transform().localScale = {defaultShapeScale, defaultShapeScale, defaultShapeScale};
            showChosen(*tile, false);
        }
    }
    // The preview is optional. An index that is not a style is passed on as no style, which shows
    // the world colour.
    if (engine::GameObject* preview = runtime().find("StylePreview"))
        if (auto* p = preview->getComponent<StylePreview>())
            p->show(dot_style::isStyleIndex(dotShapeIndex) ? std::optional<int>(dotShapeIndex) : std::nullopt);
}

void DotStudioManager::saveDotStudio() {
    engine::SettingsStore& store = runtime().settings();
    // With nothing chosen, the stored index is left as it was.
    if (selectDotShapeIndex != -1) store.setInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, selectDotShapeIndex);
    // The conditional binds last: (colour chosen or shape chosen) ? 1 : 0. As the colour index
    // stays -1, the shape decides: 17 stores 1, -1 stores 0.
    store.setInt(Pref::IS_DOT_STUDIO_ACTIVATED, selectDotColorIndex != -1 || selectDotShapeIndex != -1 ? 1 : 0);
    Scene::loadLevel(Scene::PENULTIMATE_SCENE);
}

void DotStudioManager::resetDotStudio() {
    engine::SettingsStore& store = runtime().settings();
    // 0 is also the index of the tile "DotShape 0", so the activation key below is what tells a
    // reset from a saved style 0.
    store.setInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, 0);
    store.setInt(Pref::IS_DOT_STUDIO_ACTIVATED, 0);
    Scene::loadLevel(Scene::PENULTIMATE_SCENE);
}
