#pragma once
#include "engine/math.h"

// Colour contrast as readers perceive it, used to check that texts, board
// parts and backgrounds stay apart in day and night mode and in greyscale.
namespace contrast {

// Relative luminance of an opaque sRGB colour (0 black ... 1 white).
float relativeLuminance(engine::Color c);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
float ratio(engine::Color a, engine::Color b);
// The grey of the same luminance, i.e. the colour as a greyscale screen shows it.
engine::Color greyscale(engine::Color c);

}  // namespace contrast
