#include "motion/ambient/text_blinker.h"

#include <cmath>

#include "engine/runtime.h"

void TextBlinker::Update() {
    timer += runtime().deltaTime();
    // nearbyint rounds halves to even in the default rounding mode: 0.5 gives 0.
    if (std::nearbyint(timer) == 1) {
        timer = 0;
        trigger = !trigger;
    }
    if (auto* text = getComponent<engine::TextRenderer>()) text->color = fontColor.withAlpha(trigger ? 0.f : 1.f);
}
