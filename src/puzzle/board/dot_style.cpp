#include "puzzle/board/dot_style.h"

#include <string>

namespace dot_style {

namespace {
// One hue per world, bright enough on the light and the night background.
constexpr engine::Color kWorldColors[] = {
    engine::Color::rgb255(38, 166, 154), engine::Color::rgb255(66, 133, 244), engine::Color::rgb255(239, 83, 80),
    engine::Color::rgb255(255, 167, 38), engine::Color::rgb255(171, 71, 188), engine::Color::rgb255(102, 187, 106),
    engine::Color::rgb255(236, 64, 122), engine::Color::rgb255(41, 182, 246),
};
constexpr int kWorldColorCount = int(sizeof(kWorldColors) / sizeof(kWorldColors[0]));
}  // namespace

engine::Color worldColor(int world) {
    if (world < 0) world = 0;
    return kWorldColors[world % kWorldColorCount];
}

engine::Color studioColor(int styleIndex) {
    // The studio palette walks the world hues, darker on each pass.
    if (styleIndex < 0) styleIndex = 0;
    engine::Color c = kWorldColors[styleIndex % kWorldColorCount];
    float shade = 1.f - 0.12f * float((styleIndex / kWorldColorCount) % 5);
    return {c.r * shade, c.g * shade, c.b * shade, 1};
}

engine::SpriteRef studioShape(int styleIndex) {
    return engine::SpriteLibrary::find("DotShape" + std::to_string(styleIndex));
}

}  // namespace dot_style
