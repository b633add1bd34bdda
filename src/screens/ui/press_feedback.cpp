#include "screens/ui/press_feedback.h"

namespace ui {

void PressFeedback::Awake() { restScale = transform().localScale; }

// Switched on (or made) mid-press, the button was not there when it began.
// A button's first tick hears no press of that frame: its press was for the
// objects that were there.
void PressFeedback::OnEnable() { sawPress_ = false; }

void PressFeedback::Update() {
    engine::Runtime& rt = runtime();
    if (rt.input().pointerPressedThisFrame()) sawPress_ = true;
    else if (!rt.input().pointerHeld()) sawPress_ = false;
    bool holding = false;
    if (sawPress_ && rt.input().pointerHeld()) {
        engine::Vec3 world = rt.camera().screenToWorld(rt.input().pointerPosition());
        // Only a point over this button can make it the topmost hit, so the
        // scene-wide query runs only then.
        bool over = false;
        for (auto* col : gameObject().getComponents<engine::Collider2D>())
            over = over || (col->enabled() && col->containsWorld(world));
        if (over) {
            engine::PointHit hit = rt.pointQuery(world);
            holding = hit && hit.object == &gameObject();
        }
    }
    if (holding != pressed_) setPressed(holding);
}

void PressFeedback::setPressed(bool p) {
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (p) {
        restScale = transform().localScale;
        transform().localScale = restScale * pressedScale;
        if (sr) {
            restColor = sr->color;
            sr->color = {restColor.r * pressedShade, restColor.g * pressedShade, restColor.b * pressedShade, restColor.a};
        }
    } else {
        transform().localScale = restScale;
        if (sr) sr->color = restColor;
    }
    pressed_ = p;
}

}  // namespace ui
