#include "motion/choreography/underline_controller.h"

#include "engine/runtime.h"

void UnderlineController::showUnderline(bool instantUpdate) {
    engine::Runtime& rt = runtime();
    engine::Vec2 target{underlineWidthScaleFactor * float(rt.camera().pixelWidth()), underlineHeight};
    rt.tweens().size(rectTransform()->gameObject(), target, timeToTween(instantUpdate, UNDERLINE_SCALE_SPEED));
}

void UnderlineController::hideUnderline(bool instantUpdate) {
    runtime().tweens().size(rectTransform()->gameObject(), {0, 0}, timeToTween(instantUpdate, UNDERLINE_SCALE_SPEED));
}

void UnderlineController::hideUnderlineInstanty() { rectTransform()->rectSize = {0, 0}; }
