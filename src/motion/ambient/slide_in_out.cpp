/*
 * Moves a menu item from outside the screen to its resting place in two legs. SlideObject works
 * out the start and both destinations from the item's MenuItemInformation and the camera, and then
 * arms Update through movementEnabled. Update runs the forward leg, flips moveBack for the return
 * leg, and ends in arrived, which disarms it and may tell the screen's listener.
 */
#include "motion/ambient/slide_in_out.h"

#include "engine/runtime.h"
#include "motion/ambient/menu_item_information.h"
#include "motion/ambient/underline_arrivals.h"

namespace {

// The world point under a screen pixel, for the main camera.
engine::Vec3 world(const engine::Camera& cam, float px, float py) { return cam.screenToWorld({px, py}); }

// The first flag set wins, in the order tested here. Most columns are pixel fractions of the width
// turned into world x: at W = 1000, extremeLeft is pixel 125 and leftOfMiddle is 500 - 142 = 358,
// the divisions being whole-number ones. With no flag set the x from the previous call is kept.
float columnX(const MenuItemInformation& m, const engine::Camera& cam, float current, float kept) {
    const int W = cam.pixelWidth();
    if (m.middle) return 0;
    if (m.extremeLeft) return world(cam, float(W / 8), 0).x;
    if (m.extremeRight) return world(cam, float(W - W / 8), 0).x;
    if (m.leftOfMiddle) return world(cam, float(W / 2 - W / 7), 0).x;
    if (m.leftLeftOfMiddle) return world(cam, float(W / 2) - float(W) / 3.25f, 0).x;
    if (m.rightOfMiddle) return world(cam, float(W / 7 + W / 2), 0).x;
    if (m.rightRightOfMiddle) return world(cam, float(W) / 3.25f + float(W / 2), 0).x;
    if (m.useXCoordinate) return current;
    return kept;
}

}  // namespace

void SlideInOut::SlideObject() {
    auto* info = getComponent<MenuItemInformation>();
    if (!info) return;  // nothing says where to come from
    const engine::Camera& cam = runtime().camera();
    const int W = cam.pixelWidth(), H = cam.pixelHeight();
    const float u = info->unitsToMove, z = info->zCoordinate;
    const engine::Vec3 here = transform().position();
    // Reset so that a repeated call starts with the forward leg again.
    moveBack = false;
    if (info->vertical) {
        xCoordinate = columnX(*info, cam, here.x, xCoordinate);
        if (info->top) {
            const float T = world(cam, 0, float(H)).y;
            // From the top edge T with u = 2, the item starts at T + 2, overshoots down to T - 3
            // and settles at T - 2.
            yCoordinate = T + u;
            destinationForward = {xCoordinate, T - 1.5f * u, z};
            destinationBackward = {xCoordinate, T - u, z};
        } else {
            const float B = world(cam, 0, 0).y;
            yCoordinate = B - u;
            destinationForward = {xCoordinate, B + 1.5f * u, z};
            destinationBackward = {xCoordinate, B + u, z};
        }
    } else {
        yCoordinate = here.y;
        const float C = world(cam, float(W / 2), float(H / 2)).x;
        if (info->left) {
            xCoordinate = world(cam, 0, 0).x - u;
            destinationForward = {C + 0.25f * u, yCoordinate, z};
        } else {
            xCoordinate = world(cam, float(W), 0).x + u;
            destinationForward = {C - 0.25f * u, yCoordinate, z};
        }
        destinationBackward = {C, yCoordinate, z};
    }
    transform().setPosition({xCoordinate, yCoordinate, z});
    timer = runtime().time();
    movementEnabled = true;
}

void SlideInOut::Update() {
    if (!movementEnabled) return;
    auto* info = getComponent<MenuItemInformation>();
    const float speed = info ? info->speed : 1;
    const double now = runtime().time();
    const engine::Vec3 p = transform().position();
    if (!moveBack) {
        // The fraction applies to what is left, not to the whole way: at speed 1, frames at 0.1 s
        // and 0.2 s leave 0.9 x 0.8 = 0.72 of the distance.
        const float w = engine::clamp01(float(now - timer) * speed);
        const engine::Vec3 next = p + (destinationForward - p) * w;
        transform().setPosition(next);
        if (nearlyEqual(next, destinationForward)) {
            // Restarting the clock makes the return leg begin from a small fraction; with the old
            // time it would jump most or all of the way at once.
            timer = now;
            moveBack = true;
        }
    } else {
        const float w = engine::clamp01(float(now - timer) * speed * 2);
        const engine::Vec3 next = p + (destinationBackward - p) * w;
        transform().setPosition(next);
        if (nearlyEqual(next, destinationBackward)) arrived();
    }
}

void SlideInOut::arrived() {
    // With this off Update returns at once, so each slide reports its arrival a single time.
    movementEnabled = false;
    if (!gameObject().findChild("UnderLine")) return;
    engine::Log::info(gameObject().tag);
    if (UnderlineArrivals* listener = UnderlineArrivals::find(runtime())) listener->UnderLineGenerated();
}
