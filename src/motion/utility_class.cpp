/*
 * Moves, scales and turns objects over time, and holds the size table and origin formula of a disc
 * grid. The UtilityClass motion methods wrap the pointer in an ObjectRef and pass it to a
 * coroutine; some of these chain smaller ones, as pingPong awaits approach twice. A coroutine that
 * loses its object just returns, so an outer one carries on and must check for the object itself.
 * Speeds must be above 0, or the loops run until the object is gone.
 */
#include "motion/utility_class.h"

#include <cmath>

#include "motion/easing_provider.h"
#include "motion/motion_utils.h"
#include "motion/phase.h"

using engine::EndOfFrame;
using engine::GameObject;
using engine::ObjectRef;
using engine::Routine;
using engine::Vec3;
using namespace motion_detail;

namespace {

// One leg that closes the fraction w of the remaining way at every step;
// ends when the object is gone.
Routine approach(ObjectRef ref, Vec3 destination, float speed) {
    // Each pass starts from the current position, so the weights compound: from 0 to 10 at
    // progress 0.1, 0.2 and 0.3 the positions are 1, 2.8 and 4.96, where a straight lerp would be
    // at 3. The path therefore depends on the frame rate, but the last pass has weight 1 and lands
    // on destination.
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor <= 1) {
        GameObject* go = alive(ref);
        if (!go) co_return;
        lerpFactor = progress(startTime, speed);
        Vec3 current = go->transform().position();
        go->transform().setPosition(current + (destination - current) * engine::clamp01(lerpFactor));
        co_await EndOfFrame{};
    }
}

Routine translateAnimated(ObjectRef ref, Vec3 destination, float speed, bool animate, bool destroyAfter) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    if (!animate) {
        go->transform().setPosition(destination);
        if (destroyAfter) go->runtime().destroy(*go);
        co_return;
    }
    co_await approach(ref, destination, speed);
    if (destroyAfter) destroyIfAlive(ref);
}

Routine translateFromStart(ObjectRef ref, Vec3 destination, float speed, bool destroyAfter) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    // Held fixed, unlike in approach, so the motion is linear in time and moves made by other code
    // meanwhile are overwritten.
    Vec3 initialPosition = go->transform().position();
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor <= 1) {
        if (!(go = alive(ref))) co_return;
        lerpFactor = progress(startTime, speed);
        go->transform().setPosition(engine::lerp(initialPosition, destination, engine::clamp01(lerpFactor)));
        co_await EndOfFrame{};
    }
    if (destroyAfter) destroyIfAlive(ref);
}

Routine translateAcross(ObjectRef ref, bool leftToRight, float speed) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    const engine::Camera& cam = go->runtime().camera();
    // World distance between the left and right screen edges; taking the difference cancels the
    // camera's own position.
    float width = cam.screenToWorld({float(cam.pixelWidth()), float(cam.pixelHeight())}).x - cam.screenToWorld({0, 0}).x;
    Vec3 destination = go->transform().position() + Vec3{leftToRight ? width : -width, 0, 0};
    co_await approach(ref, destination, speed);
}

Routine pingPong(ObjectRef ref, float size, bool leftToRight, float speed) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    // Kept for the way back. With size 4 and x = 1, leftToRight goes to -1 and returns to 1.
    Vec3 backward = go->transform().position();
    Vec3 forward = backward + Vec3{leftToRight ? -size / 2 : size / 2, 0, 0};
    co_await approach(ref, forward, speed);
    co_await approach(ref, backward, speed);
}

// Uniform scale (v, v, 1) from the current x scale to target.
Routine scaleLeg(ObjectRef ref, float target, float speed) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    // Only x is read, so an object at (2, 1, 1) becomes (2, 2, 1) at the first pass.
    float initialScale = go->transform().localScale.x;
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor <= 1) {
        if (!(go = alive(ref))) co_return;
        lerpFactor = progress(startTime, speed);
        float v = engine::lerp(initialScale, target, engine::clamp01(lerpFactor));
        go->transform().localScale = {v, v, 1};
        co_await EndOfFrame{};
    }
}

Routine zoomInOut(ObjectRef ref, float destinationScale, float speed, float startingDelay, float scalePercent) {
    if (startingDelay > 0) co_await engine::WaitForSeconds{startingDelay};
    // scalePercent is a fraction: with destinationScale 1, scalePercent 0.1 and speed 2 the scale
    // reaches 1.1 in 0.5 s, then settles at 1 in 0.25 s.
    co_await scaleLeg(ref, destinationScale * (1 + scalePercent), speed);
    co_await scaleLeg(ref, destinationScale, 2 * speed);
}

// Angle from a towards b the shorter way round, at weight t.
float lerpAngle(float a, float b, float t) {
    // fmod keeps the sign of b - a, so a negative remainder is lifted by 360 before ways over 180
    // are turned round. From 350 to 10: -340, then 20, ending at 370, the same angle. From 10 to
    // 350: 340, then -20. Exactly 180 stays positive.
    float d = std::fmod(b - a, 360.f);
    if (d < 0) d += 360.f;
    if (d > 180.f) d -= 360.f;
    return a + d * t;
}

Routine rotateQuarters(ObjectRef ref, int numOfRotation, float speed) {
    for (int turn = 0; turn < numOfRotation; ++turn) {
        GameObject* go = alive(ref);
        if (!go) co_return;
        // Read again for each quarter, so every turn builds on the angle the last one left.
        float initialRotation = go->transform().rotationZ();
        float destinationRotation = initialRotation + 90.f;
        double startTime = now();
        float lerpFactor = 0;
        while (lerpFactor <= 1) {
            if (!(go = alive(ref))) co_return;
            lerpFactor = progress(startTime, speed);
            go->transform().setRotationZ(
                lerpAngle(initialRotation, destinationRotation, engine::clamp01(lerpFactor)));
            co_await EndOfFrame{};
        }
    }
}

Routine rotateEased(ObjectRef ref, float startRotation, float endRotation, float rotationDuration, Ease ease) {
    GameObject* go = alive(ref);
    if (!go) co_return;
    if (rotationDuration <= 0) {
        // No time to turn in: the progress would be 0 / 0 and the angle not a number.
        go->transform().setRotationZ(endRotation);
        co_return;
    }
    double startTime = now();
    float lerpFactor = 0;
    while (lerpFactor <= 1) {
        if (!(go = alive(ref))) co_return;
        lerpFactor = progress(startTime, 1.f / rotationDuration);
        // Clamped after the easing, so a curve that overshoots is cut off at the end angles.
        float w = engine::clamp01(EasingProvider::get(ease, lerpFactor));
        // Plain interpolation, not the shorter way: 0 to 720 makes two full turns, and 350 to 10
        // goes back through 340 degrees. The object's own angle is not read.
        go->transform().setRotationZ(startRotation + (endRotation - startRotation) * w);
        co_await EndOfFrame{};
    }
}

Routine wave(ObjectRef ref, float waveHeight) {
    constexpr float kWaveSpeed = 5;
    GameObject* go = alive(ref);
    if (!go) co_return;
    Vec3 waveLow = go->transform().position();
    Vec3 waveHigh = waveLow + Vec3{0, waveHeight, 0};
    // Both legs use the stored ends, so the object finishes at waveLow; a negative waveHeight dips
    // first.
    const Vec3 legs[2][2] = {{waveLow, waveHigh}, {waveHigh, waveLow}};
    for (const auto& leg : legs) {
        double startTime = now();
        float lerpFactor = 0;
        while (lerpFactor <= 1) {
            if (!(go = alive(ref))) co_return;
            lerpFactor = progress(startTime, kWaveSpeed);
            go->transform().setPosition(engine::lerp(leg[0], leg[1], engine::clamp01(lerpFactor)));
            co_await EndOfFrame{};
        }
    }
}

struct DiscLayout {
    float sizeFactor, discSize, gap;
};

DiscLayout discLayout(int rowCount) {
    switch (rowCount) {
        case 5: return {0.7f, 0.896f, 0.105f};
        case 6: return {0.6f, 0.768f, 0.09f};
        case 7:
        case 8: return {0.53f, 0.6784f, 0.0795f};
        case 9: return {0.5f, 0.64f, 0.075f};
        case 10: return {0.45f, 0.576f, 0.0675f};
        case 11: return {0.4f, 0.512f, 0.06f};
        case 13: return {0.37f, 0.4736f, 0.0555f};
        // Counts below 5 and above 13 come here too and get the largest discs.
        default: return {0.8f, 1.024f, 0.12f};  // also 12
    }
}

}  // namespace

// Two bools after the speed pick this overload, with approach's path or an instant move; a single
// one picks the linear path below.
Routine UtilityClass::Translate(GameObject* go, Vec3 destinatinPosition, float speed, bool animate,
                                bool destroyAfterTranslate) {
    return translateAnimated(ObjectRef(go), destinatinPosition, speed, animate, destroyAfterTranslate);
}

Routine UtilityClass::Translate(GameObject* go, Vec3 destinatinPosition, float speed, bool destroyAfterTranslate) {
    return translateFromStart(ObjectRef(go), destinatinPosition, speed, destroyAfterTranslate);
}

Routine UtilityClass::Translate(GameObject* go, bool leftToRight, float speed) {
    return translateAcross(ObjectRef(go), leftToRight, speed);
}

Routine UtilityClass::TranslatePingPong(GameObject* go, float size, bool leftToRight, float speed) {
    return pingPong(ObjectRef(go), size, leftToRight, speed);
}

Routine UtilityClass::ZoomInOut(GameObject* go, float destinationScale, float speed, float startingDelay,
                                float scalePercent) {
    return zoomInOut(ObjectRef(go), destinationScale, speed, startingDelay, scalePercent);
}

// speed comes before targetScale here but after target in scaleLeg; both are floats, so swapping
// them would still compile.
Routine UtilityClass::Zoom(GameObject* go, float speed, float targetScale) {
    return scaleLeg(ObjectRef(go), targetScale, speed);
}

Routine UtilityClass::Rotate(GameObject* go, int numOfRotation, float speed) {
    return rotateQuarters(ObjectRef(go), numOfRotation, speed);
}

Routine UtilityClass::_Rotate(GameObject* go, float startRotation, float endRotation, float rotationDuration,
                              Ease ease) {
    return rotateEased(ObjectRef(go), startRotation, endRotation, rotationDuration, ease);
}

Routine UtilityClass::singleWaveAnimation(GameObject* go, float waveHeight) {
    return wave(ObjectRef(go), waveHeight);
}

Vec3 UtilityClass::VectorLerp(Vec3 startVector, Vec3 endVector, float lerpFactor) {
    return MotionUtils::VectorLerp(startVector, endVector, lerpFactor);
}

float UtilityClass::getSizeFactor(int rowCount, int) { return discLayout(rowCount).sizeFactor; }
float UtilityClass::getDiscSize(int rowCount, int) { return discLayout(rowCount).discSize; }
float UtilityClass::getGapBetweenDisc(int rowCount, int) { return discLayout(rowCount).gap; }

engine::Vec2 UtilityClass::GetTopLeftPosition(int rowCount, int columnCount, float size, float gap, float) {
    float a = size + gap;
    float h = 0.5f * size + 0.5f * gap;
    // An odd count has a middle column at 0, an even one has the origin between two columns, hence
    // the last step of a or h. With a = 1, 4 columns give -1 - 0.5 = -1.5 and 5 columns give -1 -
    // 1 = -2.
    float x = -a * float(columnCount / 2 - 1) - (columnCount % 2 != 0 ? a : h);
    float y = a * float(rowCount / 2 - 1) + (rowCount % 2 != 0 ? a : h);
    return {x, y};
}

std::string UtilityClass::AddZeroAtBeg(int counter) {
    std::string text = std::to_string(counter);
    return counter <= 9 ? "0" + text : text;
}
