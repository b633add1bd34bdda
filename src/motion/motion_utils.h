#pragma once
#include "engine/object.h"
#include "engine/routine.h"
#include "motion/ease.h"

// Eased translations of an object's world position. The weight of each step
// is the easing of the unclamped progress, so the last step may stand a
// little past the end; the next resume puts the object exactly on it.
// `disableInput` is accepted and ignored.
class MotionUtils {
public:
    enum class TranslateDirection : int32_t {
        DO_NOT_TRANSLATE = 0,
        LEFT_TO_RIGHT = 1,
        RIGHT_TO_LEFT = 2,
        TOP_TO_BOTTOM = 3,
        BOTTOM_TO_TOP = 4,
        TO_SCREEN_LEFT = 5,
        TO_SCREEN_RIGHT = 6,
    };

    // Off by one screen (or to a screen edge) in the given direction; the end
    // point is computed at the first step.
    static engine::Routine _translate(engine::GameObject* go, TranslateDirection direction, float speed, Ease ease,
                                      bool destroyAfterTranslate, bool disableInput);
    static engine::Routine _translate(engine::GameObject* go, engine::Vec3 destination, float speed, Ease ease,
                                      bool destroyAfterTranslate, bool disableInput);
    // The easing curve played backwards: leaves the start slowly where the
    // curve ends slowly, and arrives at destination.
    static engine::Routine _inverseTranslate(engine::GameObject* go, engine::Vec3 destination, float speed, Ease ease,
                                             bool destroyAfterTranslate, bool disableInput);

    static engine::Vec3 calculateDestination(const engine::GameObject& go, TranslateDirection direction);
    // start + (end - start) x lerpFactor per component, not clamped.
    static engine::Vec3 VectorLerp(engine::Vec3 startVector, engine::Vec3 endVector, float lerpFactor);
};
