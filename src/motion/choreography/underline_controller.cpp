#include "motion/choreography/underline_controller.h"

#include "engine/runtime.h"

void UnderlineController::showUnderline(bool instantUpdate) {
    engine::Runtime& rt = runtime();
    // The screen width of the content column: the window's on a phone-shaped
    // window, the play area's on a wide one (the bar never spans a wide window).
    engine::Vec2 target{underlineWidthScaleFactor * rt.camera().columnPixelWidth(), underlineHeight};
    rt.tweens().size(rectTransform()->gameObject(), target, timeToTween(instantUpdate, UNDERLINE_SCALE_SPEED));
}

void UnderlineController::hideUnderline(bool instantUpdate) {
    runtime().tweens().size(rectTransform()->gameObject(), {0, 0}, timeToTween(instantUpdate, UNDERLINE_SCALE_SPEED));
}

void UnderlineController::hideUnderlineInstanty() { rectTransform()->rectSize = {0, 0}; }
