#include "screens/ui/press_feedback.h"

namespace ui {

void PressFeedback::Awake() { restScale = transform().localScale; }

void PressFeedback::Update() {
    engine::Runtime& rt = runtime();
    bool holding = false;
    if (rt.input().pointerHeld()) {
        engine::Vec3 world = rt.camera().screenToWorld(rt.input().pointerPosition());
        engine::PointHit hit = rt.pointQuery(world);
        holding = hit && hit.object == &gameObject();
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
