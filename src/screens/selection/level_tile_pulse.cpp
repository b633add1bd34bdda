/*
 * Start sets the scale to zero and stamps the timer; Update then switches between growing and
 * shrinking through shrinkDown, restarting the timer at each turn.
 */
#include "screens/selection/level_tile_pulse.h"

#include "engine/runtime.h"

void LevelTilePulse::Start() {
    transform().localScale = {0, 0, 1};
    timer = runtime().time();
}

void LevelTilePulse::Update() {
    const double now = runtime().time();
    float x = transform().localScale.x;
    if (!shrinkDown) {
        float w = engine::clamp01(float(now - timer));
        x = x + (destinationScaleForward - x) * w;
        transform().localScale = {x, x, 1};
        // The exact comparison relies on w being clamped to 1, which closes the remaining
        // distance.
        if (x == destinationScaleForward) {
            timer = now;
            shrinkDown = true;
        }
    } else {
        // At speed 4 the weight reaches 1 after 0.25 s.
        float w = engine::clamp01(float(now - timer) * speed);
        x = x + (destinationScaleBackward - x) * w;
        transform().localScale = {x, x, 1};
        if (x == destinationScaleBackward) {
            if (loop) {
                timer = now;
                shrinkDown = false;
            } else {
                // Without loop the component switches itself off once the tile is at its resting
                // scale.
                setEnabled(false);
            }
        }
    }
}
