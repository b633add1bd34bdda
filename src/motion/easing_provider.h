#pragma once
#include "motion/ease.h"

// Stateless Penner easing curves (elastic curves in amplitude-and-period
// form). Every function maps the fraction of a motion's run (0 at the start,
// 1 at the end) to the progress to apply; nothing is clamped.
class EasingProvider {
public:
    static float get(Ease ease, float elapsedTimeRate);

    static float getPowIn(float elapsedTimeRate, float pow);
    static float getPowOut(float elapsedTimeRate, float pow);
    static float getPowInOut(float elapsedTimeRate, float pow);
    static float getBackInOut(float elapsedTimeRate, float amount);
    static float getBounceIn(float elapsedTimeRate);
    static float getBounceOut(float elapsedTimeRate);
    static float getElasticIn(float elapsedTimeRate, float amplitude, float period);
    static float getElasticOut(float elapsedTimeRate, float amplitude, float period);
    static float getElasticInOut(float elapsedTimeRate, float amplitude, float period);
};
