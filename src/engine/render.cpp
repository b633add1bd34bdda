/*
 * Works out the local size of a sprite and the line height of a text in whole pixels.
 */
#include "engine/render.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 SpriteRenderer::drawSize() const {
    if (size.x > 0 && size.y > 0) return size;
    return sprite ? sprite->size : Vec2{0, 0};
}

int TextRenderer::pixelSize(float scale, float pixelsPerUnit) const {
    // With fontSize 0.1 and 50 pixels per unit, 5 is raised to 13; a scale of 0.5 then gives 6.5,
    // which rounds to 7.
    const float unscaled = std::max(fontSize * pixelsPerUnit, kMinReadablePixels);
    return int(std::lround(unscaled * std::fabs(scale)));
}

}  // namespace engine
