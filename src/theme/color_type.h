#pragma once

// The roles of the colours of one disc-demo theme (see ColorConfig::getColor).
enum class ColorType {
    PIE_0 = 0,
    PIE_1 = 1,
    PIE_2 = 2,
    PIE_3 = 3,
    SCREEN_BACKGROUND = 4,
    BUTTON_BACKGROUND = 5,
    BUTTON_FOREGROUND = 6,
};
