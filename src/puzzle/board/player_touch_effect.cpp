/*
 * Keeps a halo at zero size until StartAnim arms it, then grows it towards the target scale.
 */
#include "puzzle/board/player_touch_effect.h"

void PlayerTouchEffect::Awake() {
    scale = transform().localScale;
    startTime = float(runtime().time());
}

engine::Routine PlayerTouchEffect::StartAnim(engine::ObjectRef halo, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (!halo) co_return;
    if (auto* effect = halo->getComponent<PlayerTouchEffect>()) {
        // The clock restarts here so that the delay does not count as growth time.
        effect->startTime = float(halo->runtime().time());
        effect->canAnim = true;
    }
}

void PlayerTouchEffect::Update() {
    if (!canAnim) {
        transform().localScale = engine::Vec3::zero();
        return;
    }
    float t = engine::clamp01((float(runtime().time()) - startTime) * speed);
    // Each step blends from the current scale, not the first one; at speed 2.5, t reaches 1 after
    // 0.4 s and the scale lands on the target.
    scale = scale + (destinationScale - scale) * t;
    transform().localScale = scale;
    if ((scale - destinationScale).sqrMagnitude() < 1e-10f) {
        canAnim = false;
        scale = {0.7f, 0.7f, 1};
        transform().localScale = scale;
    }
}
