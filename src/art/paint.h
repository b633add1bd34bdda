#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/sprite.h"

// Helpers for the procedural sprites. Shapes are described in unit space:
// x to the right, y up, the square [-1, 1] x [-1, 1] fitted into the middle
// of the canvas, whatever the canvas size. Distances are signed (negative
// inside) and in units; painting converts them to pixels for anti-aliasing.
namespace art::paint {

using Sdf = std::function<float(float x, float y)>;

struct Frame {
    explicit Frame(const engine::Canvas& c);
    float cx, cy, s;  // canvas centre and pixels per unit
    float px(float x) const { return cx + x * s; }
    float py(float y) const { return cy - y * s; }
};

// Fills the shape in white (or `color`); `inset` shrinks the unit square so
// anti-aliased edges stay inside the canvas.
void fill(engine::Canvas& c, const Sdf& sdf, engine::Color color = engine::Color::white(), float inset = 0.96f);
// The same for a shape whose distance is only an estimate (it may grow
// faster than the point moves, as some dot styles' do): every pixel asks it.
void fillEstimated(engine::Canvas& c, const Sdf& sdf, engine::Color color, float inset = 0.96f);

void addSprite(const std::string& name, engine::Vec2 size, std::function<void(engine::Canvas&)> painter);
// A sprite whose painter fills one unit-space shape.
void addShape(const std::string& name, engine::Vec2 size, Sdf sdf);
// A sprite of one colour all over (a veil): painted small and stretched.
void addFlat(const std::string& name, engine::Vec2 size, engine::Color color);

// Signed distance primitives (unit space).
float circle(float x, float y, float r);
float box(float x, float y, float hw, float hh, float radius = 0);
float segment(float x, float y, float ax, float ay, float bx, float by, float halfThickness);
float polygon(float x, float y, const std::vector<engine::Vec2>& pts);
float arc(float x, float y, float r, float halfThickness, float fromDeg, float toDeg);  // counter-clockwise range
// A shape whose outline is a radius per angle (stars, flowers, blobs).
float radial(float x, float y, const std::function<float(float angle)>& radius);

std::vector<engine::Vec2> regularPolygon(int sides, float radius, float rotationDeg = 90);
std::vector<engine::Vec2> starPoints(int points, float outer, float inner, float rotationDeg = 90);

inline float unite(float a, float b) { return a < b ? a : b; }
inline float cut(float a, float b) { return a > -b ? a : -b; }  // a minus b
inline float intersect(float a, float b) { return a > b ? a : b; }

}  // namespace art::paint
