// Soft glows that pulse behind a highlighted object (the next level's tile,
// the play button): a solid rounded core whose edge fades out. All white:
// the halo takes its owner's colour at half alpha.
#include <algorithm>
#include <cmath>

#include "art/paint.h"
#include "art/sprites.h"

namespace art {
namespace {

// A rounded rectangle filling the canvas but for a soft rim `featherFraction`
// of the shorter side wide; corners round by `cornerFraction` of it.
void glow(const std::string& name, engine::Vec2 size, float cornerFraction, float featherFraction) {
    paint::addSprite(name, size, [cornerFraction, featherFraction](engine::Canvas& c) {
        const float shortSide = float(std::min(c.width(), c.height()));
        const float feather = shortSide * featherFraction;
        const float hw = c.width() / 2.f - feather - 1, hh = c.height() / 2.f - feather - 1;
        const float r = std::min(shortSide * cornerFraction, std::min(hw, hh));
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // Distance outside the core's rounded rectangle, in pixels.
                float qx = std::fabs(x + 0.5f - c.width() / 2.f) - (hw - r);
                float qy = std::fabs(y + 0.5f - c.height() / 2.f) - (hh - r);
                float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
                float t = std::clamp(1 - outside / feather, 0.f, 1.f);
                if (t > 0) c.blend(x, y, engine::Color::white(), t * t * (3 - 2 * t));  // smoothstep
            }
    });
}

}  // namespace

void registerHaloSprites() {
    // Behind a 0.75 level tile: at 1.7 times it reaches a hand's breadth past the tile.
    glow("HaloSquare", {0.75f, 0.75f}, 0.22f, 0.2f);
    // Behind a wide button: hidden behind it at rest, at 1.7 times a soft rim
    // a little wider than the button all round.
    glow("HaloPill", {2.65f, 0.9f}, 0.5f, 0.2f);
}

}  // namespace art
