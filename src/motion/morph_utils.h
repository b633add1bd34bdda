#pragma once
#include "engine/object.h"
#include "engine/routine.h"

// Timed turns, fades and scalings of an object. Each call returns a routine
// that does nothing until the caller starts it on one of its components; the
// start values are read from the object at the routine's first step.
// `speed` is in phases per second. `disableInput` is accepted and ignored.
class MorphUtils {
public:
    static inline const int ROTATE_CLOCKWISE = 0;
    static inline const int ROTATE_ANTI_CLOCKWISE = 1;

    // numOfRotation whole turns from the current z angle, clockwise (negative
    // degrees) when direction is ROTATE_CLOCKWISE.
    static engine::Routine _rotate(engine::GameObject* go, int numOfRotation, int direction, float speed,
                                   bool destroyAfterRotation, bool disableInput);
    // Sprite alpha from 0 up to 1 (colour kept); ends at once without a sprite.
    static engine::Routine _fadeOut(engine::GameObject* go, float fadeSpeed, bool destroyAfterFade, bool disableInput);
    // Sprite alpha from 1 down to 0.
    static engine::Routine _fadeIn(engine::GameObject* go, float fadeSpeed, bool destroyAfterFade, bool disableInput);
    // Scale to (f, f, 1); a speed of 0 or less sets it at once after the delay.
    static engine::Routine _zoomIn(engine::GameObject* go, float targetScaleFactor, float speed, float initialDelay,
                                   bool destroyAfterZoom, bool disableInput);
    // Grows by reboundScale and comes back; a zero scale counts as (1, 1, 1).
    static engine::Routine _reboundExpand(engine::GameObject* go, float reboundScale, float speed, float initialDelay,
                                          bool destroyAdfterRebound, bool disableInput);
    // Shrinks by reboundScale at 1.5 x speed, then returns to the start scale
    // (or to zero with sizeZero) at speed.
    static engine::Routine _reboundShrink(engine::GameObject* go, float reboundScale, bool sizeZero, float speed,
                                          float initialDelay, bool destroyAfterRebound, bool disableInput);
};
