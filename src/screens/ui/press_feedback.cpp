/*
 * Polls the pointer every frame and switches the button between its resting and pressed look when
 * the answer changes. The resting scale and colour are saved at the press and put back at the
 * release.
 */
#include "screens/ui/press_feedback.h"

namespace ui {

void PressFeedback::Awake() { restScale = transform().localScale; }

void PressFeedback::Update() {
    engine::Runtime& rt = runtime();
    bool holding = false;
    if (rt.input().pointerHeld()) {
        engine::Vec3 world = rt.camera().screenToWorld(rt.input().pointerPosition());
        // Only a point over this button can make it the topmost hit, so the
        // scene-wide query runs only then.
        bool over = false;
        for (auto* col : gameObject().getComponents<engine::Collider2D>())
            over = over || (col->enabled() && col->containsWorld(world));
        if (over) {
            // Another object that wins this query over the same point keeps the button at rest.
            engine::PointHit hit = rt.pointQuery(world);
            holding = hit && hit.object == &gameObject();
        }
    }
    // Acting only on a change matters: repeating the press branch each frame would shrink the
    // scale again, 0.92 and then 0.8464.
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
