/*
 * Paints sprites from signed distances: negative inside an outline, positive outside, in units
 * where half the canvas's shorter side is 1 and y points up. The shape functions return such
 * distances, fill scales them to pixels for the canvas, and addShape wraps that in a painter and
 * registers it with the sprite library. The vertex builders return point lists that polygon can
 * take.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace art::paint {
namespace {
constexpr float kPi = 3.14159265358979f;
}

Frame::Frame(const engine::Canvas& c)
    : cx(c.width() * 0.5f), cy(c.height() * 0.5f), s(std::min(c.width(), c.height()) * 0.5f) {}

void fill(engine::Canvas& c, const Sdf& sdf, engine::Color color, float inset) {
    Frame f(c);
    const float s = f.s * inset;
    // Pixel y grows downwards, hence the flipped subtraction. The result is multiplied by s again
    // so the canvas gets a distance in pixels: on a 100-pixel square with inset 0.9, s is 45 and x
    // = 95 maps to 1.
    c.fillSdf([&](float x, float y) { return sdf((x - f.cx) / s, (f.cy - y) / s) * s; }, color);
}

void fillEstimated(engine::Canvas& c, const Sdf& sdf, engine::Color color, float inset) {
    Frame f(c);
    const float s = f.s * inset;
    c.fillSdfEveryPixel([&](float x, float y) { return sdf((x - f.cx) / s, (f.cy - y) / s) * s; }, color);
}

void addSprite(const std::string& name, engine::Vec2 size, std::function<void(engine::Canvas&)> painter) {
    auto sp = std::make_shared<engine::Sprite>();
    sp->name = name;
    sp->size = size;
    sp->painter = std::move(painter);
    engine::SpriteLibrary::add(sp);
}

void addFlat(const std::string& name, engine::Vec2 size, engine::Color color) {
    auto sp = std::make_shared<engine::Sprite>();
    sp->name = name;
    sp->size = size;
    sp->flat = true;
    sp->painter = [color](engine::Canvas& c) { c.clear(color); };
    engine::SpriteLibrary::add(sp);
}

void addShape(const std::string& name, engine::Vec2 size, Sdf sdf) {
    addSprite(name, size, [sdf = std::move(sdf)](engine::Canvas& c) { fill(c, sdf); });
}

float circle(float x, float y, float r) { return std::sqrt(x * x + y * y) - r; }

float box(float x, float y, float hw, float hh, float r) {
    r = std::min({r, hw, hh});
    float qx = std::fabs(x) - (hw - r), qy = std::fabs(y) - (hh - r);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    // The root measures outside the core left after taking r off each side, the min term inside
    // it. With hw 0.5, hh 0.3, r 0.1, the point (0.6, 0) gives 0.2 + 0 - 0.1 = 0.1.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float segment(float x, float y, float ax, float ay, float bx, float by, float t) {
    float pax = x - ax, pay = y - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    // Clamping keeps the nearest point between the ends, which rounds the caps; a zero-length
    // segment becomes a dot at a.
    float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.f, 1.f) : 0.f;
    float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy) - t;
}

float polygon(float x, float y, const std::vector<engine::Vec2>& v) {
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        d = std::min(d, segment(x, y, v[j].x, v[j].y, v[i].x, v[i].y, 0));
        // Each edge crossed to the right of the point flips inside. The first test also rules out
        // level edges, so the division is never by zero.
        if (((v[i].y > y) != (v[j].y > y)) && x < (v[j].x - v[i].x) * (y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -d : d;
}

float arc(float x, float y, float r, float t, float fromDeg, float toDeg) {
    float a = std::atan2(y, x) * 180 / kPi;
    // Adding 720 keeps fmod's result positive across the wrap: from 300 to 60 gives a span of 120.
    float span = std::fmod(toDeg - fromDeg + 720.f, 360.f);
    float rel = std::fmod(a - fromDeg + 720.f, 360.f);
    if (rel <= span) return std::fabs(std::sqrt(x * x + y * y) - r) - t;
    auto end = [&](float deg) {
        float rad = deg * kPi / 180;
        float ex = std::cos(rad) * r, ey = std::sin(rad) * r;
        return std::sqrt((x - ex) * (x - ex) + (y - ey) * (y - ey)) - t;
    };
    return std::min(end(fromDeg), end(toDeg));
}

float radial(float x, float y, const std::function<float(float)>& radius) {
    float len = std::sqrt(x * x + y * y);
    float a = std::atan2(y, x);
    float r = radius(a);
    // Divide by the outline's slope so edges are about one pixel wide.
    const float h = 0.01f;
    // The angles sampled can pass pi by h, so radius must be periodic.
    float dr = (radius(a + h) - radius(a - h)) / (2 * h);
    float slope = r > 1e-4f ? std::sqrt(1 + (dr / r) * (dr / r)) : 1.f;
    return (len - r) / slope;
}

std::vector<engine::Vec2> regularPolygon(int sides, float radius, float rot) {
    std::vector<engine::Vec2> v;
    for (int i = 0; i < sides; ++i) {
        float a = (rot + 360.f * i / sides) * kPi / 180;
        v.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
    return v;
}

std::vector<engine::Vec2> starPoints(int points, float outer, float inner, float rot) {
    std::vector<engine::Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float a = (rot + 180.f * i / points) * kPi / 180;
        // Even steps are tips, odd ones notches; five points give ten vertices, 36 degrees apart.
        float r = i % 2 ? inner : outer;
        v.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return v;
}

}  // namespace art::paint
