#include "screens/focus/focus_ring.h"

#include <algorithm>
#include <cmath>

#include "scene/object_names.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/focus/focus_first.h"
#include "screens/focus/focus_navigation.h"
#include "screens/input/back_step.h"
#include "screens/popups/main_action.h"
#include "screens/selection/level_tile_info.h"
#include "screens/ui/ui_kit.h"
#include "theme/links/link_target.h"

namespace {

using engine::GameObject;
using engine::Key;
using engine::PadButton;

FocusRing::Presser& presser() {
    static FocusRing::Presser p;
    return p;
}

bool pressable(const GameObject& go) {
    return go.tag == Tags::BUTTON || go.tag == Tags::LEVEL || go.tag == Tags::WORLD || go.tag == Tags::BANNER ||
           go.tag == Tags::DOT_SHAPE || go.tag == Tags::DISC;
}

int layerOf(const GameObject& go) {
    const auto* sr = go.getComponent<engine::SpriteRenderer>();
    return sr ? sr->sortingOrder : 0;
}

// World rectangle of what a tap would hit: the collider, scaled as drawn.
struct Rect {
    engine::Vec3 centre;
    engine::Vec2 size;
};
Rect rectOf(const GameObject& go) {
    const engine::Vec3 scale = go.transform().lossyScale();
    engine::Vec2 size{0.5f, 0.5f}, offset{0, 0};
    if (const auto* box = go.getComponent<engine::BoxCollider2D>()) {
        size = box->size, offset = box->offset;
    } else if (const auto* circle = go.getComponent<engine::CircleCollider2D>()) {
        size = {2 * circle->radius, 2 * circle->radius}, offset = circle->offset;  // a disc: its square
    }
    engine::Vec3 c = go.transform().position();
    c.x += offset.x * scale.x;
    c.y += offset.y * scale.y;
    return {c, {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)}};
}

// The enabled collider a tap would hit, box or circle; null when none.
const engine::Collider2D* tapArea(const GameObject& go) {
    const engine::Collider2D* area = go.getComponent<engine::BoxCollider2D>();
    if (!area) area = go.getComponent<engine::CircleCollider2D>();
    return area && area->enabled() ? area : nullptr;
}

bool inView(const engine::Camera& cam, engine::Vec3 p) {
    return std::fabs(p.x - cam.position.x) <= cam.visibleWorldWidth() / 2 &&
           std::fabs(p.y - cam.position.y) <= cam.visibleWorldHeight() / 2;
}

engine::ResetRegistration reset([] { presser() = nullptr; });

}  // namespace

void FocusRing::setPresser(Presser p) { presser() = std::move(p); }

FocusRing* FocusRing::find(engine::Runtime& rt) {
    GameObject* go = rt.find("FocusRing");
    return go ? go->getComponent<FocusRing>() : nullptr;
}

void FocusRing::Awake() {
    engine::Runtime& rt = runtime();
    for (auto& edge : edges_) {
        GameObject& e = ui::makePanel(rt, "FocusEdge", "Panel", {0, 0, -5}, {kWidth, kWidth}, ui::kAccent,
                                      &gameObject(), kLayer);
        e.setActive(false);
        edge = &e;
    }
}

bool FocusRing::boardInPlay() const {
    const std::string& screen = Scene::CURRENT_SCENE;
    const bool board = screen == Scene::GAMEPLAY || screen == Scene::DOT_INFINITY || screen == Scene::INTERACTIVE_TUTURIAL;
    return board && !runtime().findWithTag(Tags::POPUP);
}

std::vector<GameObject*> FocusRing::candidates() const {
    engine::Runtime& rt = runtime();
    bool popupUp = false;
    for (GameObject* popup : rt.findAllWithTag(Tags::POPUP))
        if (!popup->isPendingDestroy()) popupUp = true;
    std::vector<GameObject*> out;
    for (GameObject* go : rt.allObjects()) {
        if (!pressable(*go) || go->isPendingDestroy() || !go->activeInHierarchy()) continue;
        if (!tapArea(*go)) continue;
        // Under a popup only the popup's own parts take presses.
        if (popupUp != (layerOf(*go) >= ui::kPopupLayer)) continue;
        if (!inView(rt.camera(), rectOf(*go).centre)) continue;
        if (go->tag == Tags::LEVEL)
            if (const auto* tile = go->getComponent<LevelTileInfo>(); tile && tile->locked()) continue;
        // A muted link button does nothing: the ring passes it by.
        if (go->tag == Tags::BUTTON && !link_target::buttonLeadsSomewhere(Name::dispatchName(go->name))) continue;
        out.push_back(go);
    }
    return out;
}

GameObject* FocusRing::initialTarget(const std::vector<GameObject*>& all) const {
    if (all.empty()) return nullptr;
    // A popup's main button first, then the screen's first choice, then on a
    // level grid the newest open level; else what lies nearest the middle
    // of the view.
    for (GameObject* go : all)
        if (go->getComponent<popups::MainAction>()) return go;
    for (GameObject* go : all)
        if (go->getComponent<FocusFirst>()) return go;
    GameObject* newest = nullptr;
    for (GameObject* go : all)
        if (const auto* tile = go->getComponent<LevelTileInfo>())
            if (!newest || tile->info.levelNum > newest->getComponent<LevelTileInfo>()->info.levelNum) newest = go;
    if (newest) return newest;
    const engine::Vec3 middle = runtime().camera().position;
    GameObject* best = nullptr;
    float bestDistance = 0;
    for (GameObject* go : all) {
        const engine::Vec3 c = rectOf(*go).centre;
        const float d = (c.x - middle.x) * (c.x - middle.x) + (c.y - middle.y) * (c.y - middle.y);
        if (!best || d < bestDistance) best = go, bestDistance = d;
    }
    return best;
}

GameObject* FocusRing::focused() const {
    GameObject* go = target_.get();
    return go && keyboard_ ? go : nullptr;
}

void FocusRing::show(GameObject* target) {
    target_ = target;
    place();
}

void FocusRing::hide() {
    target_ = nullptr;
    for (auto& edge : edges_)
        if (GameObject* e = edge.get(); e && e->activeSelf()) e->setActive(false);
}

void FocusRing::place() {
    GameObject* go = target_.get();
    if (!go) return hide();
    Rect r = rectOf(*go);
    engine::Vec2 size{r.size.x + 2 * kPad, r.size.y + 2 * kPad};
    // A target against the view's edge keeps its ring whole in view.
    const engine::Camera& cam = runtime().camera();
    const float limitX = cam.visibleWorldWidth() / 2 - kWidth, limitY = cam.visibleWorldHeight() / 2 - kWidth;
    const float left = std::max(r.centre.x - size.x / 2, cam.position.x - limitX);
    const float right = std::min(r.centre.x + size.x / 2, cam.position.x + limitX);
    const float bottom = std::max(r.centre.y - size.y / 2, cam.position.y - limitY);
    const float top = std::min(r.centre.y + size.y / 2, cam.position.y + limitY);
    r.centre.x = (left + right) / 2;
    r.centre.y = (bottom + top) / 2;
    size = {right - left, top - bottom};
    const bool moved = r.centre.x != placedAt_.x || r.centre.y != placedAt_.y || size.x != placedSize_.x ||
                       size.y != placedSize_.y;
    bool shown = true;
    for (auto& edge : edges_)
        if (GameObject* e = edge.get(); e && !e->activeSelf()) shown = false;
    if (!moved && shown) return;  // nothing changed: the frame draws nothing new for the ring
    placedAt_ = r.centre;
    placedSize_ = size;
    const float z = r.centre.z - 0.5f;
    const engine::Vec3 at[4] = {{r.centre.x, r.centre.y + size.y / 2, z},
                                {r.centre.x, r.centre.y - size.y / 2, z},
                                {r.centre.x - size.x / 2, r.centre.y, z},
                                {r.centre.x + size.x / 2, r.centre.y, z}};
    const engine::Vec2 extent[4] = {{size.x + kWidth, kWidth}, {size.x + kWidth, kWidth},
                                    {kWidth, size.y + kWidth}, {kWidth, size.y + kWidth}};
    for (int i = 0; i < 4; ++i) {
        GameObject* e = edges_[i].get();
        if (!e) continue;
        e->transform().setPosition(at[i]);
        e->transform().rectSize = extent[i];
        if (auto* sr = e->getComponent<engine::SpriteRenderer>()) sr->size = extent[i];
        if (!e->activeSelf()) e->setActive(true);
    }
}

void FocusRing::press(GameObject& target) {
    if (presser()) presser()(target);
}

void FocusRing::poll() {
    engine::Runtime& rt = runtime();
    if (polledFrame_ == rt.frameCount()) return;
    polledFrame_ = rt.frameCount();
    tookLeft_ = tookRight_ = tookPress_ = false;
    const engine::Input& in = rt.input();
    if (in.pointerPressedThisFrame()) {
        keyboard_ = false;
        hide();
        return;
    }
    if (in.padDownThisFrame(PadButton::B)) back_step::stepBack(rt);

    const bool tab = in.keyDownThisFrame(Key::Tab);
    const bool up = in.keyDownThisFrame(Key::Up) || in.padDownThisFrame(PadButton::Up);
    const bool down = in.keyDownThisFrame(Key::Down) || in.padDownThisFrame(PadButton::Down);
    const bool left = in.keyDownThisFrame(Key::Left) || in.padDownThisFrame(PadButton::Left);
    const bool right = in.keyDownThisFrame(Key::Right) || in.padDownThisFrame(PadButton::Right);
    const bool pressKey = in.keyDownThisFrame(Key::Enter) || in.padDownThisFrame(PadButton::A);
    const bool board = boardInPlay();
    const bool arrows = (up || down || left || right) && !board;
    // With the ring not yet up, the level grid's and the studio's side keys
    // turn the page, as they always have.
    const bool pager = Scene::CURRENT_SCENE == Scene::LEVEL_SELECT || Scene::CURRENT_SCENE == Scene::DOT_STUDIO;
    const bool sidewaysOnly = (left || right) && !up && !down;
    const bool wakes = tab || (arrows && !(pager && sidewaysOnly && !focused()));
    if (!keyboard_ && !wakes && !(pressKey && focused())) return;

    const std::vector<GameObject*> all = candidates();
    GameObject* current = target_.get();
    auto indexOf = [&](GameObject* go) -> size_t {
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == go) return i;
        return all.size();
    };
    size_t at = indexOf(current);
    const bool wasShowing = keyboard_ && at < all.size();
    if (wakes) keyboard_ = true;
    if (!keyboard_) return;

    if (at >= all.size()) {
        // Nothing (or something gone) in the ring: on a board in play the
        // ring waits for Tab; elsewhere it comes back where the screen starts.
        if (board && !tab) return hide();
        // On a board in play Tab starts at the bar's first button.
        if (board) {
            std::vector<focus::Spot> spots;
            for (GameObject* go : all) spots.push_back({{rectOf(*go).centre.x, rectOf(*go).centre.y}});
            current = all.empty() ? nullptr : all[focus::readingOrder(spots).front()];
        } else {
            current = initialTarget(all);
        }
        at = indexOf(current);
        if (!current) return hide();
        show(current);
        autoPlaced_ = true;
        if (!wasShowing && (wakes || pressKey)) return;  // the first key only shows the ring
    }

    if (pressKey && focused()) {
        tookPress_ = true;
        press(*current);
        return;
    }
    std::vector<focus::Spot> spots;
    spots.reserve(all.size());
    for (GameObject* go : all) {
        const Rect r = rectOf(*go);
        spots.push_back({{r.centre.x, r.centre.y}});
    }
    if (tab) {
        show(all[focus::nextInOrder(spots, at, !in.keyHeld(Key::Shift))]);
        autoPlaced_ = false;
        return;
    }
    if (!arrows) return;
    const focus::Direction dir = up      ? focus::Direction::Up
                                 : down  ? focus::Direction::Down
                                 : left  ? focus::Direction::Left
                                         : focus::Direction::Right;
    if (auto next = focus::neighbour(spots, at, dir)) {
        show(all[*next]);
        autoPlaced_ = false;
        tookLeft_ = left;
        tookRight_ = right;
    }
}

void FocusRing::Update() {
    poll();
    // The target moves (pops in, pulses, slides with a page): the ring
    // follows it. A target gone from the screen, out of view or under a
    // popup that opened takes the ring with it, and elsewhere than on a
    // board in play the ring finds where the screen or popup starts. Until
    // the player moves it, the ring keeps to that start as the screen's
    // parts appear.
    if (!keyboard_) return;
    GameObject* go = target_.get();
    const std::vector<GameObject*> all = candidates();
    const bool there = go && std::find(all.begin(), all.end(), go) != all.end();
    if (there && !autoPlaced_) return place();
    if (!there) hide();
    if (boardInPlay() && !there) return;
    if (GameObject* start = there && boardInPlay() ? go : initialTarget(all)) {
        show(start);
        autoPlaced_ = true;
    }
}

bool FocusRing::tookSideways(bool right) {
    poll();
    return right ? tookRight_ : tookLeft_;
}

bool FocusRing::tookPress() {
    poll();
    return tookPress_;
}
