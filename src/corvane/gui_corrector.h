#pragma once
#include "engine/component.h"

// Scales the font of its text to the screen width when the screen is entered:
// a quarter of `fontSize` per pixel of width, in whole pixels.
class GuiCorrector : public engine::Component {
public:
    explicit GuiCorrector(float fontSize = 0.1f) : fontSize(fontSize) {}
    float fontSize;

    void Start() override;
    // The pixel size last applied.
    int pixelFontSize = 0;
};
