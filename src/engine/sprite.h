#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

// An RGBA8 pixel buffer that procedural sprites paint into. The drawing
// helpers anti-alias edges by coverage, so sprites look smooth at any size.
class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    const std::vector<uint32_t>& pixels() const { return px_; }  // 0xAABBGGRR, top row first
    // The pixels handed over; the canvas is empty afterwards.
    std::vector<uint32_t> takePixels() { return std::move(px_); }

    // Coordinates are in canvas pixels, origin top-left; colours blend over.
    void clear(Color c);
    void fillCircle(float cx, float cy, float radius, Color c);
    void strokeCircle(float cx, float cy, float radius, float thickness, Color c);
    void fillRoundedRect(float x, float y, float w, float h, float radius, Color c);
    void strokeRoundedRect(float x, float y, float w, float h, float radius, float thickness, Color c);
    void fillPolygon(const std::vector<Vec2>& points, Color c);
    void strokeLine(float x0, float y0, float x1, float y1, float thickness, Color c);
    // Generic shape from a signed distance function (negative inside, in
    // pixels), which must change no faster than the point moves (a true
    // distance, or unions, intersections and uniform scalings of them).
    void fillSdf(const std::function<float(float x, float y)>& sdf, Color c);
    // The same for a distance that is only an estimate: every pixel asks it.
    void fillSdfEveryPixel(const std::function<float(float x, float y)>& sdf, Color c);
    // Tests: fills ask the distance of every pixel instead of settling whole
    // blocks by one, so the two can be compared.
    static void setAskEveryPixel(bool on);
    void blend(int x, int y, Color c, float coverage);

private:
    int w_, h_;
    std::vector<uint32_t> px_;
};

// A picture with a size in world units, painted on demand. Backends call
// `paint` once at the pixel size they need and cache the texture.
struct Sprite {
    std::string name;
    Vec2 size{1, 1};  // world units at scale 1
    std::function<void(Canvas&)> painter;
    // Pixels per world unit the painter is designed for (a backend may paint
    // at a higher density on large windows).
    float pixelsPerUnit = 128;
    // One colour all over: a texture of any size shows the same, so a
    // backend paints it small and stretches it (a full-screen veil).
    bool flat = false;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// Named sprites of the game, registered once at start-up.
class SpriteLibrary {
public:
    static void add(SpriteRef sprite);
    static SpriteRef find(const std::string& name);  // null when unknown
    static std::vector<std::string> names();
};

}  // namespace engine
