// A 4 x 4 board on a rounded tile: one blocked square, grey open cells and a
// path through the other fifteen cells in the first world's colour, with the
// start ring on its first dot. Proportions are in units of the canvas so the
// icon reads the same at 48 px as at 256 px.
#include "art/app_icon.h"

#include <algorithm>
#include <array>

#include "theme/constants.h"
#include "theme/design.h"

namespace art {

namespace {
constexpr int kSide = 4;
constexpr int kBlocked = 6;  // row 1, column 2
// A covering path of the 4 x 4 board around the blocked cell, from cell 0.
constexpr std::array<int, 15> kPath = {0, 4, 8, 12, 13, 9, 5, 1, 2, 3, 7, 11, 10, 14, 15};
}  // namespace

void paintAppIcon(engine::Canvas& c) {
    const float size = float(std::min(c.width(), c.height()));
    const float margin = size * 0.04f;
    const engine::Color tile{0.98f, 0.98f, 0.99f, 1};
    const engine::Color world = Constants::dotColor[0];
    const engine::Color rim{world.r * 0.7f, world.g * 0.7f, world.b * 0.7f, 1};

    c.clear({0, 0, 0, 0});
    c.fillRoundedRect(margin, margin, size - 2 * margin, size - 2 * margin, size * 0.2f, tile);
    // A soft outline keeps the light tile apart from light menu backgrounds.
    c.strokeRoundedRect(margin, margin, size - 2 * margin, size - 2 * margin, size * 0.2f, std::max(1.f, size * 0.012f),
                        {0.78f, 0.79f, 0.82f, 1});

    const float inner = size - 2 * margin;
    const float cell = inner * 0.8f / kSide;
    const float origin = margin + (inner - cell * kSide) * 0.5f;
    auto centre = [&](int index) {
        return engine::Vec2{origin + (index % kSide + 0.5f) * cell, origin + (index / kSide + 0.5f) * cell};
    };

    for (int i = 0; i < kSide * kSide; ++i) {
        engine::Vec2 p = centre(i);
        if (i == kBlocked) {
            float half = cell * 0.34f;
            c.fillRoundedRect(p.x - half, p.y - half, 2 * half, 2 * half, cell * 0.12f, design::kBlockedCell);
        } else {
            c.fillCircle(p.x, p.y, cell * 0.16f, {0.73f, 0.745f, 0.776f, 1});
        }
    }
    // Connectors first, then the dots over them, as the board draws its pieces.
    for (size_t k = 1; k < kPath.size(); ++k) {
        engine::Vec2 a = centre(kPath[k - 1]), b = centre(kPath[k]);
        c.strokeLine(a.x, a.y, b.x, b.y, cell * 0.22f, world);
    }
    for (int index : kPath) {
        engine::Vec2 p = centre(index);
        c.fillCircle(p.x, p.y, cell * 0.3f, rim);
        c.fillCircle(p.x, p.y, cell * 0.25f, world);
    }
    engine::Vec2 start = centre(kPath.front());
    c.strokeCircle(start.x, start.y, cell * 0.42f, std::max(1.5f, cell * 0.07f), design::kInk);
}

}  // namespace art
