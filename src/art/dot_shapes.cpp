// The 60 dot styles of the dot studio: distinct filled shapes, each centred
// in a board cell and painted in its style's colour of the studio palette,
// with a rim that parts it from a white and from a dark background. A path
// piece draws its style's shape untinted (white), so the shape shows in its
// colour on the board as it does on the studio's tile.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/art.h"
#include "art/paint.h"
#include "art/sprites.h"
#include "theme/constants.h"
#include "theme/contrast.h"
#include "theme/flux.h"

namespace art {
using namespace paint;

namespace {
constexpr float kPi = 3.14159265358979f;
// Width of a shape's rim, in the shape's unit square.
constexpr float kRimWidth = 0.08f;
// A style whose colour parts from the night background by less than this
// contrast ratio gets a rim lighter than its colour, any other a darker one.
constexpr float kRimContrast = 2.f;

Sdf poly(std::vector<engine::Vec2> pts, float rounding = 0) {
    return [pts = std::move(pts), rounding](float x, float y) { return polygon(x, y, pts) - rounding; };
}
Sdf star(int points, float inner, float rounding = 0) { return poly(starPoints(points, 1 - rounding, inner), rounding); }
Sdf ngon(int sides, float rot = 90, float rounding = 0.04f) { return poly(regularPolygon(sides, 1 - rounding, rot), rounding); }
// Petals: the radius swings between `low` and 1 `count` times around.
Sdf flower(int count, float low, float phase = kPi / 2) {
    return [=](float x, float y) {
        return radial(x, y, [=](float a) { return low + (1 - low) * std::fabs(std::cos((a - phase) * count * 0.5f)); });
    };
}
Sdf wave(int count, float depth) {
    return [=](float x, float y) { return radial(x, y, [=](float a) { return 1 - depth + depth * std::cos(a * count); }); };
}
float heart(float x, float y) {
    float lobes = unite(circle(x - 0.42f, y - 0.32f, 0.5f), circle(x + 0.42f, y - 0.32f, 0.5f));
    float tip = polygon(x, y, {{-0.88f, 0.12f}, {0.88f, 0.12f}, {0, -0.85f}});
    return unite(lobes, tip);
}
// Teeth with sloped flanks, so the outline stays smooth enough to anti-alias.
float gear(float x, float y, int teeth) {
    return radial(x, y, [teeth](float a) {
        float t = std::clamp(std::cos(a * teeth) * 2.5f, -1.f, 1.f);
        return 0.88f + 0.12f * t;
    });
}

std::vector<Sdf> shapes() {
    std::vector<Sdf> s;
    // Circles and boxes.
    s.push_back([](float x, float y) { return circle(x, y, 1); });
    s.push_back([](float x, float y) { return box(x, y, 0.86f, 0.86f, 0.3f); });
    s.push_back([](float x, float y) { return box(x, y, 0.82f, 0.82f, 0.06f); });
    s.push_back(ngon(4, 90, 0.03f));  // diamond
    s.push_back(ngon(4, 90, 0.25f));  // soft diamond
    // Regular polygons.
    s.push_back([](float x, float y) { return polygon(x, y + 0.2f, regularPolygon(3, 1.05f, 90)) - 0.03f; });
    s.push_back([](float x, float y) { return polygon(x, y - 0.2f, regularPolygon(3, 1.05f, -90)) - 0.03f; });
    s.push_back(ngon(5));
    s.push_back(ngon(6, 0));
    s.push_back(ngon(8, 22.5f));
    // Sharp stars, 4 to 8 points.
    for (int p = 4; p <= 8; ++p) s.push_back(star(p, 0.4f));
    // Plump stars with rounded tips.
    s.push_back(poly(starPoints(4, 0.92f, 0.55f, 45), 0.08f));  // turned to the diagonals
    for (int p = 5; p <= 8; ++p) s.push_back(star(p, 0.66f, 0.08f));
    // Hearts, flowers.
    s.push_back(heart);
    s.push_back(flower(4, 0.45f, kPi / 4));
    s.push_back(flower(5, 0.5f));
    s.push_back(flower(6, 0.55f));
    s.push_back(flower(8, 0.62f));
    // Rings and targets.
    s.push_back([](float x, float y) { return std::fabs(circle(x, y, 0.78f)) - 0.2f; });
    s.push_back([](float x, float y) { return std::fabs(circle(x, y, 0.68f)) - 0.3f; });
    s.push_back([](float x, float y) { return unite(std::fabs(circle(x, y, 0.84f)) - 0.14f, circle(x, y, 0.38f)); });
    // Crosses.
    s.push_back([](float x, float y) { return unite(box(x, y, 0.95f, 0.3f), box(x, y, 0.3f, 0.95f)); });
    s.push_back([](float x, float y) {
        return unite(segment(x, y, -0.7f, -0.7f, 0.7f, 0.7f, 0.25f), segment(x, y, -0.7f, 0.7f, 0.7f, -0.7f, 0.25f));
    });
    s.push_back([](float x, float y) { return unite(box(x, y, 0.95f, 0.36f, 0.3f), box(x, y, 0.36f, 0.95f, 0.3f)); });
    // Crescent, drop, shield, clover.
    s.push_back([](float x, float y) { return cut(circle(x, y, 1), circle(x + 0.45f, y + 0.3f, 0.8f)); });
    s.push_back([](float x, float y) {
        float bulb = circle(x, y + 0.3f, 0.68f);
        float tip = polygon(x, y, {{-0.62f, -0.02f}, {0.62f, -0.02f}, {0, 1.0f}});
        return unite(bulb, tip);
    });
    s.push_back([](float x, float y) {
        float top = box(x, y - 0.3f, 0.85f, 0.55f, 0.12f);
        float point = polygon(x, y, {{-0.85f, 0.1f}, {0.85f, 0.1f}, {0, -0.95f}});
        return unite(top, point);
    });
    s.push_back([](float x, float y) {
        float d = circle(x, y, 0.22f);
        for (int i = 0; i < 3; ++i) {
            float a = kPi / 2 + i * 2 * kPi / 3;
            d = unite(d, circle(x - 0.5f * std::cos(a), y - 0.5f * std::sin(a), 0.48f));
        }
        return d;
    });
    // Gear, squircle, ellipses, capsule, half disc, leaf.
    s.push_back([](float x, float y) { return gear(x, y, 8); });
    s.push_back([](float x, float y) {
        float p = std::pow(std::pow(std::fabs(x), 4.f) + std::pow(std::fabs(y), 4.f), 0.25f);
        return (p - 0.92f) * 0.9f;
    });
    s.push_back([](float x, float y) { return circle(x, y / 0.62f, 1) * 0.62f; });
    s.push_back([](float x, float y) { return circle(x / 0.62f, y, 1) * 0.62f; });
    s.push_back([](float x, float y) { return box(x, y, 0.98f, 0.5f, 0.5f); });
    s.push_back([](float x, float y) { return intersect(circle(x, y + 0.45f, 1), -(y + 0.45f)); });
    s.push_back([](float x, float y) { return intersect(circle(x - 0.6f, y + 0.6f, 1.4f), circle(x + 0.6f, y - 0.6f, 1.4f)); });
    // Pointy-top hexagon, slanted capsule, decagon.
    s.push_back(ngon(6, 90));
    s.push_back([](float x, float y) { return segment(x, y, -0.58f, -0.58f, 0.58f, 0.58f, 0.4f); });
    s.push_back(ngon(10, 90, 0.02f));
    // Framed shapes.
    s.push_back([](float x, float y) { return cut(box(x, y, 0.88f, 0.88f, 0.2f), box(x, y, 0.42f, 0.42f, 0.1f)); });
    s.push_back([](float x, float y) {
        return cut(polygon(x, y, regularPolygon(4, 1, 90)), polygon(x, y, regularPolygon(4, 0.45f, 90)));
    });
    // Hexagram, sparkle, sun, target.
    s.push_back([](float x, float y) {
        return unite(polygon(x, y, regularPolygon(3, 1, 90)), polygon(x, y, regularPolygon(3, 1, -90)));
    });
    s.push_back([](float x, float y) {
        // Four concave points: the corners between four circles.
        float d = box(x, y, 1, 1);
        for (int i = 0; i < 4; ++i) {
            float cx = i % 2 ? 1.f : -1.f, cy = i / 2 ? 1.f : -1.f;
            d = cut(d, circle(x - cx, y - cy, 0.9f));
        }
        return d;
    });
    s.push_back([](float x, float y) {
        float d = circle(x, y, 0.52f);
        for (int i = 0; i < 12; ++i) {
            float a = i * kPi / 6;
            d = unite(d, segment(x, y, std::cos(a) * 0.65f, std::sin(a) * 0.65f, std::cos(a) * 0.9f, std::sin(a) * 0.9f, 0.08f));
        }
        return d;
    });
    s.push_back([](float x, float y) {
        float r = std::sqrt(x * x + y * y);
        return unite(unite(std::fabs(r - 0.85f) - 0.13f, std::fabs(r - 0.45f) - 0.13f), r - 0.15f);
    });
    // Bubble cluster, rounded triangle, arrow, hourglass, bow tie.
    s.push_back([](float x, float y) {
        return unite(circle(x + 0.25f, y + 0.25f, 0.68f), unite(circle(x - 0.55f, y - 0.45f, 0.42f), circle(x + 0.6f, y - 0.6f, 0.32f)));
    });
    s.push_back([](float x, float y) { return polygon(x, y + 0.12f, regularPolygon(3, 0.8f, 90)) - 0.22f; });
    s.push_back(poly({{0, 1}, {0.95f, 0.05f}, {0.38f, 0.05f}, {0.38f, -0.95f}, {-0.38f, -0.95f}, {-0.38f, 0.05f}, {-0.95f, 0.05f}}));
    s.push_back(poly({{-0.8f, 0.95f}, {0.8f, 0.95f}, {0.12f, 0}, {0.8f, -0.95f}, {-0.8f, -0.95f}, {-0.12f, 0}}, 0.03f));
    s.push_back(poly({{-0.95f, 0.8f}, {0, 0.12f}, {0.95f, 0.8f}, {0.95f, -0.8f}, {0, -0.12f}, {-0.95f, -0.8f}}, 0.03f));
    // Wavy blobs, cog with a hole, pinwheel.
    s.push_back(wave(6, 0.12f));
    s.push_back(wave(9, 0.08f));
    s.push_back([](float x, float y) { return cut(gear(x, y, 10), circle(x, y, 0.35f)); });
    s.push_back([](float x, float y) {
        float d = 1e9f;
        for (int i = 0; i < 4; ++i) {
            float a = i * kPi / 2, c = std::cos(a), sn = std::sin(a);
            // Each blade a triangle from the centre to the rim, bent to one side.
            d = unite(d, polygon(x, y, {{0, 0}, {c * 0.98f, sn * 0.98f}, {c * 0.2f - sn * 0.75f, sn * 0.2f + c * 0.75f}}));
        }
        return d - 0.02f;
    });
    return s;
}
}  // namespace

std::string dotShapeName(int index) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "DotShape_%02d", index);
    return buf;
}

engine::Color dotShapeFill(int index) {
    const engine::Color& c = Constants::dotStudioColor.at(size_t(index));
    return {std::min(c.r / 255.f, 1.f), std::min(c.g / 255.f, 1.f), std::min(c.b / 255.f, 1.f), 1};
}

engine::Color dotShapeRim(int index) {
    // Pale and mid colours get a darker rim of their own hue, which shows on
    // white; the dark ones a lighter one, which shows on the night grey.
    const engine::Color c = dotShapeFill(index);
    if (contrast::ratio(c, Flux::NIGHT_BACKGROUND) < kRimContrast) {
        auto lift = [](float v) { return v + (1 - v) * 0.5f; };
        return {lift(c.r), lift(c.g), lift(c.b), 1};
    }
    return {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
}

void registerDotShapes() {
    auto list = shapes();
    for (int i = 0; i < kDotShapeCount && i < int(list.size()); ++i) {
        const engine::Color fillColor = dotShapeFill(i), rim = dotShapeRim(i);
        Sdf shape = list[size_t(i)];
        addSprite(dotShapeName(i), {1.28f, 1.28f}, [shape, fillColor, rim](engine::Canvas& c) {
            // Some styles' distances are estimates (polar, wavy): every pixel asks.
            fillEstimated(c, shape, rim);
            fillEstimated(c, [&shape](float x, float y) { return shape(x, y) + kRimWidth; }, fillColor);
        });
    }
}

}  // namespace art
