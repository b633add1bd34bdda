#pragma once
#include <functional>
#include <vector>

#include "engine/runtime.h"

// The keyboard and controller focus: a ring round one of the things the
// screen in view (or the popup over it) offers to press: buttons, world
// tiles, open level tiles, the banner, the dot studio's style tiles, the
// disc demo's discs (by their place on the grid, as the arrows go). Tab and
// Shift+Tab go through them in reading order, the arrows (and a controller's
// d-pad or stick) to the nearest one that way; Enter or A presses the one in
// the ring as a tap would, and B is the back key. The ring shows from the
// first such key and goes when the pointer is used. On a board in play the
// arrows play the board; there Tab brings the ring to the bar's buttons.
// What a press does is the input manager's: it hands the ring its route.
class FocusRing : public engine::Component {
public:
    using Presser = std::function<void(engine::GameObject&)>;
    // The action of a press on a focused object (a tap's route).
    static void setPresser(Presser presser);
    // The run-wide ring, or null.
    static FocusRing* find(engine::Runtime& rt);

    static constexpr float kPad = 0.08f;     // between the target's edge and the ring
    static constexpr float kWidth = 0.06f;   // the ring's line
    static constexpr int kLayer = 400;       // over the screen and its popups

    void Awake() override;
    void Update() override;

    // Handles this frame's keys, once a frame whoever asks first.
    void poll();
    // The object in the ring, while the ring is up.
    engine::GameObject* focused() const;
    // Whether this frame's Left (false) or Right (true) moved the ring, so
    // a pager under it must not also turn the page.
    bool tookSideways(bool right);
    // Whether this frame's Enter (or A) went to the object in the ring.
    bool tookPress();

private:
    std::vector<engine::GameObject*> candidates() const;
    bool boardInPlay() const;
    void show(engine::GameObject* target);
    void hide();
    void place();
    void press(engine::GameObject& target);
    engine::GameObject* initialTarget(const std::vector<engine::GameObject*>& all) const;

    engine::ObjectRef target_;
    engine::ObjectRef edges_[4];
    bool keyboard_ = false;      // the player is using keys or a controller
    bool autoPlaced_ = false;    // the ring is where the screen starts, not moved by the player
    long long polledFrame_ = -1;
    bool tookLeft_ = false, tookRight_ = false, tookPress_ = false;
    engine::Vec3 placedAt_;
    engine::Vec2 placedSize_;
};
