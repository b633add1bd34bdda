/*
 * Start zeroes the scale and sets the clock; Update then grows and shrinks x and y together, with
 * timer marking when the phase named by shrinkDown began.
 */
#include "motion/ambient/zoom_in_out.h"

#include "engine/runtime.h"

void ZoomInOut::Start() {
    transform().localScale = {0, 0, 1};
    timer = runtime().time();
}

void ZoomInOut::Update() {
    const double now = runtime().time();
    float x = transform().localScale.x;
    if (!shrinkDown) {
        const float w = engine::clamp01(float(now - timer));
        x = x + (destinationScaleForward - x) * w;
        transform().localScale = {x, x, 1};
        // Equality is reached once w is 1: should rounding leave x slightly off, the next frame's
        // step lands on it.
        if (x == destinationScaleForward) {
            timer = now;
            shrinkDown = true;
        }
    } else {
        const float w = engine::clamp01(float(now - timer) * speed);
        x = x + (destinationScaleBackward - x) * w;
        transform().localScale = {x, x, 1};
        if (x == destinationScaleBackward) {
            if (loop) {
                timer = now;
                // The next growth starts from destinationScaleBackward, not from zero.
                shrinkDown = false;
            } else {
                setEnabled(false);
            }
        }
    }
}
