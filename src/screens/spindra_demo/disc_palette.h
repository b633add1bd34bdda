#pragma once
#include <vector>

#include "engine/math.h"

// Colours of the disc demo. The four pie colours differ in lightness as well
// as in hue (yellow, orange, blue, purple from light to dark; each neighbour
// pair at least 1.7 : 1 apart in luminance), and each pie sprite carries its
// own mark (none, one dot, two dots, a bar), so they are told apart on a
// greyscale screen too. The plate under the pies gives each disc a rim that
// reads on the white day and the grey night background.
namespace disc_palette {

constexpr engine::Color kPieOrange = engine::Color::rgb255(250, 105, 0);
constexpr engine::Color kPieYellow = engine::Color::rgb255(255, 214, 60);
constexpr engine::Color kPieBlue = engine::Color::rgb255(52, 100, 210);
constexpr engine::Color kPiePurple = engine::Color::rgb255(86, 40, 120);

constexpr engine::Color kPlateDay{0.62f, 0.64f, 0.68f, 1};
constexpr engine::Color kPlateNight{0.84f, 0.85f, 0.88f, 1};
constexpr engine::Color kButtonBackground = engine::Color::rgb255(40, 171, 227);
constexpr engine::Color kButtonForeground{1, 1, 1, 1};
constexpr engine::Color kScreenBackground{1, 1, 1, 1};

// ColorConfig.allColor of the demo: pies 0 … 3, button background,
// button foreground, screen background.
inline std::vector<engine::Color> themeColors() {
    return {kPieOrange, kPieYellow, kPieBlue, kPiePurple, kButtonBackground, kButtonForeground, kScreenBackground};
}

}  // namespace disc_palette
