/*
 * Converts between the screen and world units through the current run's camera. The corners are
 * taken afresh on each call, so results follow a camera that moves or is resized; screenSize keeps
 * only the last measured size.
 */
#include "corvane/extensions/screen_extensions.h"

#include "engine/runtime.h"

namespace Corvane::Extensions {

namespace {
// Registers a callback that clears the remembered size.
engine::ResetRegistration reset([] { ScreenExtensions::screenSize = {}; });

struct Corners {
    engine::Vec3 lo, hi;
};
Corners screenCorners() {
    const engine::Camera& cam = engine::Runtime::current().camera();
    return {cam.screenToWorld({0, 0}), cam.screenToWorld({float(cam.pixelWidth()), float(cam.pixelHeight())})};
}
}  // namespace

engine::Vec3 ScreenExtensions::getScreenSize() {
    Corners c = screenCorners();
    screenSize = c.hi - c.lo;
    return screenSize;
}

engine::Vec3 ScreenExtensions::getScreenPosition(ScreenPosition pScreenPosition, float pZAxis,
                                                 engine::Vec2 pObjectSize, engine::Vec2 pDistanceFromEdge) {
    Corners c = screenCorners();
    // The inset from the edge to the object's centre: an object 2 wide kept 0.5 from the edge sits
    // 1.5 inside it.
    engine::Vec2 m = pObjectSize * 0.5f + pDistanceFromEdge;
    float left = c.lo.x + m.x, right = c.hi.x - m.x;
    float top = c.hi.y - m.y, bottom = c.lo.y + m.y;
    switch (pScreenPosition) {
        // The centre follows the camera and ignores the object size and the edge distance.
        case ScreenPosition::CENTER: return {(c.lo.x + c.hi.x) * 0.5f, (c.lo.y + c.hi.y) * 0.5f, pZAxis};
        case ScreenPosition::TOP_LEFT: return {left, top, pZAxis};
        case ScreenPosition::TOP_MID: return {0, top, pZAxis};
        case ScreenPosition::TOP_RIGHT: return {right, top, pZAxis};
        case ScreenPosition::BOTTOM_LEFT: return {left, bottom, pZAxis};
        case ScreenPosition::BOTTOM_MID: return {0, bottom, pZAxis};
        case ScreenPosition::BOTTOM_RIGHT: return {right, bottom, pZAxis};
        case ScreenPosition::INVALID: break;
    }
    // Reached for INVALID or a value outside the enum.
    return {0, 0, pZAxis};
}

engine::Vec3 ScreenExtensions::getWorldPositionFor(engine::Vec2 pScreenPosition, float pZAxis) {
    engine::Vec3 p = engine::Runtime::current().camera().screenToWorld(pScreenPosition);
    // Replaces the depth that the camera conversion returned.
    p.z = pZAxis;
    return p;
}

}  // namespace Corvane::Extensions
