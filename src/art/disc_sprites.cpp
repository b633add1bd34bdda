// The disc demo's pictures: the plate a disc stands on, its four pie wedges
// (one sprite per pie colour, each with its own small mark so colours are
// told apart without hue), the decorative disc icon and a star. Pies are
// white and take their colour from the sprite tint.
#include <cmath>
#include <string>

#include "art/paint.h"
#include "art/sprites.h"

namespace art {
using namespace paint;

namespace {

// A disc is 1.28 units across at scale 1 (the grid scales it by its size factor).
constexpr engine::Vec2 kDisc{1.28f, 1.28f};
constexpr float kPieRadius = 0.9f;
constexpr float kPieGap = 0.045f;  // half the gap between neighbouring wedges

// The wedge facing up: inside the pie circle and above both diagonals.
float wedgeUp(float x, float y) {
    float diagonals = (std::fabs(x) - y) / 1.41421356f + kPieGap;
    return intersect(circle(x, y, kPieRadius), diagonals);
}

// The mark of each pie colour, centred on the wedge's middle: none, one dot,
// two dots, a bar. The light colours carry it dark (a shade of their own
// hue once tinted); the dark purple has it cut out, so the light plate shows.
float mark(int colour, float x, float y) {
    const float cy = 0.55f;
    switch (colour) {
        case 1: return circle(x, y - cy, 0.085f);
        case 2: return unite(circle(x - 0.13f, y - cy, 0.07f), circle(x + 0.13f, y - cy, 0.07f));
        case 3: return box(x, y - cy, 0.17f, 0.05f, 0.04f);
        default: return 1e9f;
    }
}

}  // namespace

std::string discPieSpriteName(int colour) { return "DiscPie" + std::to_string(colour); }

void registerDiscSprites() {
    addShape("DiscPlate", kDisc, [](float x, float y) { return circle(x, y, 1); });
    const engine::Color markShade{0.32f, 0.32f, 0.32f, 1};
    for (int colour = 0; colour < 4; ++colour) {
        if (colour == 3) {
            addShape(discPieSpriteName(colour), kDisc,
                     [colour](float x, float y) { return cut(wedgeUp(x, y), mark(colour, x, y)); });
            continue;
        }
        addSprite(discPieSpriteName(colour), kDisc, [colour, markShade](engine::Canvas& c) {
            fill(c, [](float x, float y) { return wedgeUp(x, y); });
            fill(c, [colour](float x, float y) { return mark(colour, x, y); }, markShade);
        });
    }
    // The icon: a ring with four wedges of fixed colours, for menus and bars.
    addSprite("DiscIcon", {1, 1}, [](engine::Canvas& c) {
        const engine::Color colours[4] = {
            engine::Color::rgb255(250, 105, 0), engine::Color::rgb255(255, 214, 60),
            engine::Color::rgb255(52, 100, 210), engine::Color::rgb255(86, 40, 120)};
        fill(c, [](float x, float y) { return circle(x, y, 1); }, engine::Color::rgb255(200, 203, 210));
        for (int k = 0; k < 4; ++k) {
            const float a = k * 1.5707963f;  // pie k faces up, right, down, left
            const float ca = std::cos(a), sa = std::sin(a);
            fill(c, [ca, sa](float x, float y) { return wedgeUp(x * ca - y * sa, x * sa + y * ca); }, colours[k]);
        }
    });
}

}  // namespace art
