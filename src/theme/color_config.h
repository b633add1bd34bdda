#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "theme/color_type.h"

// The colours of the disc demo's theme, set on the screen's object. One
// active ColorConfig per screen that needs it; getInstance finds it.
class ColorConfig : public engine::Component {
public:
    std::vector<engine::Color> allColor;
    int themeColorCount = 7;
    int themeIndex = 0;

    static inline const char* const MISSING_INSTANCE_ERROR =
        "ColorConfig: one active ColorConfig is needed in the screen";

    // The cached instance while its object lives, else the first active one
    // of the current screen; null (after logging the error) when none exists.
    static ColorConfig* getInstance();
    // PIE_0..PIE_3 -> allColor[0..3], BUTTON_BACKGROUND -> [4],
    // BUTTON_FOREGROUND -> [5], SCREEN_BACKGROUND -> [6]; other values white.
    engine::Color getColor(ColorType colorType) const;

    static inline engine::ObjectRef instance;
};
