/*
 * Moves an object's world position along an easing curve, one step per frame. The _translate
 * overloads share one coroutine, which either takes the end point as given or works it out through
 * calculateDestination; _inverseTranslate has its own, running the progress from 1 down to 0. Both
 * feed EasingProvider's result to VectorLerp, so a curve that swings beyond its ends moves the
 * object beyond them too. A speed of 0 or less keeps the loop going until the object is gone.
 */
#include "motion/motion_utils.h"

#include <cmath>

#include "corvane/screen_utils.h"
#include "motion/easing_provider.h"
#include "motion/phase.h"

using engine::EndOfFrame;
using engine::GameObject;
using engine::ObjectRef;
using engine::Routine;
using engine::Vec3;
using namespace motion_detail;

namespace {

Routine translate(ObjectRef ref, bool byDirection, MotionUtils::TranslateDirection direction, Vec3 destination,
                  float speed, Ease ease, bool destroyAfter) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    Vec3 initialPosition = go->transform().position();
    if (byDirection) destination = MotionUtils::calculateDestination(*go, direction);
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor < 1) {
        if (!(go = alive(ref))) co_return;
        lerpFactor = progress(startTime, speed);
        float w = EasingProvider::get(ease, lerpFactor);
        go->transform().setPosition(MotionUtils::VectorLerp(initialPosition, destination, w));
        co_await EndOfFrame{};
    }
    if (!(go = alive(ref))) co_return;
    go->transform().setPosition(destination);
    if (destroyAfter) destroyIfAlive(ref);
}

Routine inverseTranslate(ObjectRef ref, Vec3 destination, float speed, Ease ease, bool destroyAfter) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    // Despite the name, this is where the object starts: the weight begins at 1, which VectorLerp
    // maps to finalPosition. From x = 10 to 0 with a linear curve, progress 0.25 gives weight 0.75
    // and x = 7.5.
    Vec3 finalPosition = go->transform().position();
    double startTime = now();
    float lerpFactor = 1;
    while (lerpFactor > 0) {
        if (!(go = alive(ref))) co_return;
        lerpFactor = 1.f - progress(startTime, speed);
        float w = EasingProvider::get(ease, lerpFactor);
        go->transform().setPosition(MotionUtils::VectorLerp(destination, finalPosition, w));
        co_await EndOfFrame{};
    }
    if (!(go = alive(ref))) co_return;
    // The last progress can pass 1 and make lerpFactor negative, which may leave the object off
    // the end point until this write.
    go->transform().setPosition(destination);
    if (destroyAfter) destroyIfAlive(ref);
}

}  // namespace

Routine MotionUtils::_translate(GameObject* go, TranslateDirection direction, float speed, Ease ease,
                                bool destroyAfterTranslate, bool) {
    return translate(ObjectRef(go), true, direction, {}, speed, ease, destroyAfterTranslate);
}

Routine MotionUtils::_translate(GameObject* go, Vec3 destination, float speed, Ease ease, bool destroyAfterTranslate,
                                bool) {
    // The direction is only a filler: with byDirection false it is not read.
    return translate(ObjectRef(go), false, TranslateDirection::DO_NOT_TRANSLATE, destination, speed, ease,
                     destroyAfterTranslate);
}

Routine MotionUtils::_inverseTranslate(GameObject* go, Vec3 destination, float speed, Ease ease,
                                       bool destroyAfterTranslate, bool) {
    return inverseTranslate(ObjectRef(go), destination, speed, ease, destroyAfterTranslate);
}

Vec3 MotionUtils::calculateDestination(const GameObject& go, TranslateDirection direction) {
    Vec3 p = go.transform().position();
    engine::Vec2 screen = ScreenUtils::getScreenSize();
    const engine::Camera& cam = go.runtime().camera();
    switch (direction) {
        case TranslateDirection::LEFT_TO_RIGHT: return p + Vec3{screen.x, 0, 0};
        case TranslateDirection::RIGHT_TO_LEFT: return p - Vec3{screen.x, 0, 0};
        case TranslateDirection::TOP_TO_BOTTOM: return p - Vec3{0, screen.y, 0};
        case TranslateDirection::BOTTOM_TO_TOP: return p + Vec3{0, screen.y, 0};
        // Only x changes, and it is the object's position that lands on the edge, not its outline.
        case TranslateDirection::TO_SCREEN_LEFT: return {cam.screenToWorld({0, 0}).x, p.y, p.z};
        case TranslateDirection::TO_SCREEN_RIGHT: return {cam.screenToWorld({float(cam.pixelWidth()), 0}).x, p.y, p.z};
        case TranslateDirection::DO_NOT_TRANSLATE: break;
    }
    // DO_NOT_TRANSLATE ends up here and yields the world origin, not the object's position.
    return {0, 0, 0};
}

Vec3 MotionUtils::VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor) {
    auto along = [lerpFactor](float s, float e) {
        // fabs(d) * sign is d again: from 4 to 1 at 0.5 the result is 4 - 1.5 = 2.5, and at 1.1 it
        // passes the end, at 0.7.
        float d = e - s;
        float sign = d < 0 ? -1.f : 1.f;
        return s + std::fabs(d) * sign * lerpFactor;
    };
    return {along(startVector.x, endVector.x), along(startVector.y, endVector.y), along(startVector.z, endVector.z)};
}
