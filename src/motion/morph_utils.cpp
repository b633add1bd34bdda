/*
 * Turns, fades and scales an object frame by frame in coroutines. The MorphUtils functions wrap
 * the raw pointer in an ObjectRef and hand it to the matching coroutine here. The timed loops work
 * alike: compute the unclamped progress, apply its clamped weight, suspend until EndOfFrame, and
 * stop once the progress has reached 1. A lost object ends the routine without any signal to the
 * caller. Outside zoomIn, a speed of 0 or less never completes a phase, so the loop runs until the
 * object is gone.
 */
#include "motion/morph_utils.h"

#include "motion/phase.h"

using engine::EndOfFrame;
using engine::GameObject;
using engine::ObjectRef;
using engine::Routine;
using engine::Vec3;
using namespace motion_detail;

namespace {

// The loop tests the raw progress but applies the clamped one, so the last pass has a weight of
// exactly 1. From 30 degrees, 2 clockwise turns aim at -690; half way the angle is -330. Any
// direction other than ROTATE_CLOCKWISE turns the other way.
Routine rotate(ObjectRef ref, int numOfRotation, int direction, float speed, bool destroyAfter) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    float initialRotation = go->transform().rotationZ();
    float sign = direction == MorphUtils::ROTATE_CLOCKWISE ? -1.f : 1.f;
    float destinationRotation = initialRotation + sign * float(numOfRotation) * 360.f;
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor < 1) {
        // The object may have been destroyed during the wait, so the pointer from the previous
        // pass must not be reused.
        if (!(go = alive(ref))) co_return;
        lerpFactor = progress(startTime, speed);
        float w = engine::clamp01(lerpFactor);
        go->transform().setRotationZ(initialRotation + w * (destinationRotation - initialRotation));
        co_await EndOfFrame{};
    }
    if (destroyAfter) destroyIfAlive(ref);
}

// Alpha goes from `from` to `to` over one phase; red, green and blue stay.
Routine fade(ObjectRef ref, float fadeSpeed, bool destroyAfter, float from, float to) {
    GameObject* go = alive(ref);
    if (!go || !go->getComponent<engine::SpriteRenderer>()) co_return;
    // Read once, so a colour set by other code during the fade is overwritten at the next pass.
    engine::Color goColor = go->getComponent<engine::SpriteRenderer>()->color;
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor < 1) {
        if (!(go = alive(ref))) co_return;
        auto* sprite = go->getComponent<engine::SpriteRenderer>();
        if (!sprite) co_return;
        lerpFactor = progress(startTime, fadeSpeed);
        float w = engine::clamp01(lerpFactor);
        // The first pass puts the alpha at about `from`, whatever it was before. Going from 1 to 0
        // at fadeSpeed 2, the alpha is 0.5 after 0.25 s.
        sprite->color = goColor.withAlpha(from + (to - from) * w);
        co_await EndOfFrame{};
    }
    if (destroyAfter) destroyIfAlive(ref);
}

Routine zoomIn(ObjectRef ref, float targetScaleFactor, float speed, float initialDelay, bool destroyAfter) {
    if (initialDelay > 0) co_await engine::WaitForSeconds{initialDelay};
    // Looked up only after the delay: the object may have gone meanwhile, and the scale to start
    // from is the one it has now.
    GameObject* go = alive(ref);
    if (!go) co_return;
    Vec3 targetScale{targetScaleFactor, targetScaleFactor, 1};
    // Without a positive speed the progress would never reach 1, so the loop is skipped and the
    // target set below.
    if (speed > 0) {
        Vec3 initialScale = go->transform().localScale;
        double startTime = now();
        float lerpFactor = 0;
        while (lerpFactor < 1) {
            if (!(go = alive(ref))) co_return;
            lerpFactor = progress(startTime, speed);
            go->transform().localScale = engine::lerp(initialScale, targetScale, engine::clamp01(lerpFactor));
            co_await EndOfFrame{};
        }
        if (!(go = alive(ref))) co_return;
    }
    go->transform().localScale = targetScale;
    if (destroyAfter) destroyIfAlive(ref);
}

// Two scale phases: to `forward` at speedForward, then to `backward` at
// speedBackward, each ending on its exact value.
Routine rebound(ObjectRef ref, Vec3 scaleForward, Vec3 scaleBackward, float speedForward, float speedBackward,
                bool destroyAfter) {
    GameObject* go = nullptr;
    const Vec3 targets[2] = {scaleForward, scaleBackward};
    const float speeds[2] = {speedForward, speedBackward};
    for (int leg = 0; leg < 2; ++leg) {
        if (!(go = alive(ref))) co_return;
        // Read anew for each leg, so the second starts from the scale the first one left.
        Vec3 from = go->transform().localScale;
        double startTime = now();
        float lerpFactor = 0;
        while (lerpFactor < 1) {
            if (!(go = alive(ref))) co_return;
            lerpFactor = progress(startTime, speeds[leg]);
            go->transform().localScale = engine::lerp(from, targets[leg], engine::clamp01(lerpFactor));
            co_await EndOfFrame{};
        }
        if (!(go = alive(ref))) co_return;
        go->transform().localScale = targets[leg];
    }
    if (destroyAfter) destroyIfAlive(ref);
}

Routine reboundExpand(ObjectRef ref, float reboundScale, float speed, float initialDelay, bool destroyAfter) {
    if (initialDelay > 0) co_await engine::WaitForSeconds{initialDelay};
    GameObject* go = alive(ref);
    if (!go) co_return;
    // A collapsed object rebounds around its natural size.
    if (go->transform().localScale.sqrMagnitude() < 9.99999944e-11f) go->transform().localScale = Vec3::one();
    Vec3 s = go->transform().localScale;
    // With scale (1, 1, 1) and reboundScale 0.2 the object grows to 1.2 on all three axes and
    // returns to 1. rebound also does the destroying.
    co_await rebound(ref, s + s * reboundScale, s, speed, speed, destroyAfter);
}

Routine reboundShrink(ObjectRef ref, float reboundScale, bool sizeZero, float speed, float initialDelay,
                      bool destroyAfter) {
    if (initialDelay > 0) co_await engine::WaitForSeconds{initialDelay};
    GameObject* go = alive(ref);
    if (!go) co_return;
    Vec3 s = go->transform().localScale;
    // At scale 1, reboundScale 0.2 and speed 2, the way down to 0.8 takes 1/3 s and the way back
    // 1/2 s. A zero scale is not replaced here and stays zero.
    co_await rebound(ref, s - s * reboundScale, sizeZero ? Vec3::zero() : s, 1.5f * speed, speed, destroyAfter);
}

}  // namespace

Routine MorphUtils::_rotate(GameObject* go, int numOfRotation, int direction, float speed, bool destroyAfterRotation,
                            bool) {
    return rotate(ObjectRef(go), numOfRotation, direction, speed, destroyAfterRotation);
}

Routine MorphUtils::_fadeOut(GameObject* go, float fadeSpeed, bool destroyAfterFade, bool) {
    return fade(ObjectRef(go), fadeSpeed, destroyAfterFade, 0.f, 1.f);
}

Routine MorphUtils::_fadeIn(GameObject* go, float fadeSpeed, bool destroyAfterFade, bool) {
    return fade(ObjectRef(go), fadeSpeed, destroyAfterFade, 1.f, 0.f);
}

Routine MorphUtils::_zoomIn(GameObject* go, float targetScaleFactor, float speed, float initialDelay,
                            bool destroyAfterZoom, bool) {
    return zoomIn(ObjectRef(go), targetScaleFactor, speed, initialDelay, destroyAfterZoom);
}

Routine MorphUtils::_reboundExpand(GameObject* go, float reboundScale, float speed, float initialDelay,
                                   bool destroyAdfterRebound, bool) {
    return reboundExpand(ObjectRef(go), reboundScale, speed, initialDelay, destroyAdfterRebound);
}

Routine MorphUtils::_reboundShrink(GameObject* go, float reboundScale, bool sizeZero, float speed, float initialDelay,
                                   bool destroyAfterRebound, bool) {
    return reboundShrink(ObjectRef(go), reboundScale, sizeZero, speed, initialDelay, destroyAfterRebound);
}
