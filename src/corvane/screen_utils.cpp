/*
 * Converts pixel positions of the current runtime's camera into world points and derives the
 * screen's corners, centre and size from them. Nothing is cached, so each call reflects the camera
 * as it is at that moment.
 */
#include "corvane/screen_utils.h"

#include <cmath>

#include "engine/runtime.h"

namespace {
const engine::Camera& camera() { return engine::Runtime::current().camera(); }
engine::Vec2 worldAt(float px, float py) { return camera().screenToWorld({px, py}).xy(); }
// Nearest whole number with ties to even, whatever the current rounding mode.
float roundHalfToEven(float v) {
    float lower = std::floor(v);
    float diff = v - lower;
    if (diff > 0.5f) return lower + 1;
    if (diff < 0.5f) return lower;
    // An exact half goes to the even neighbour, also below zero: -2.5 has lower -3, whose
    // remainder is -1 and not 0, so the result is -2.
    return std::fmod(lower, 2.f) == 0 ? lower : lower + 1;
}
}  // namespace

engine::Vec2 ScreenUtils::getScreenSize() {
    // Subtracting opposite corners cancels the camera's position.
    engine::Vec2 size = getScreenExtremePoint(ScreenLocation::TopRight) - getScreenExtremePoint(ScreenLocation::BottomLeft);
    return {roundHalfToEven(size.x), roundHalfToEven(size.y)};
}

engine::Vec2 ScreenUtils::getScreenCenter() {
    return worldAt(camera().pixelWidth() * 0.5f, camera().pixelHeight() * 0.5f);
}

engine::Vec2 ScreenUtils::getScreenExtremePoint(ScreenLocation screenPoint) {
    float w = float(camera().pixelWidth()), h = float(camera().pixelHeight());
    switch (screenPoint) {
        case ScreenLocation::TopRight: return worldAt(w, h);
        case ScreenLocation::TopLeft: return worldAt(0, h);
        case ScreenLocation::BottomRight: return worldAt(w, 0);
        case ScreenLocation::BottomLeft: return worldAt(0, 0);
    }
    return {0, 0};
}
