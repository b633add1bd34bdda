/*
 * Paints anti-aliased shapes into a pixel buffer and keeps one process-wide table of named
 * sprites. The shape helpers measure a signed distance, negative inside, from a pixel's centre to
 * the edge, turn it into coverage as 0.5 minus that distance, and pass it to blend, which clips
 * and composites. Shapes therefore stack in call order, later ones on top. Two fills skip work
 * inside large shapes by writing the packed colour straight into the buffer, so their packing has
 * to match what blend would store.
 */
#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {
// Built on first use, so a sprite may be added during static initialisation, whatever order the
// source files start in. Access to the map itself takes no lock.
std::map<std::string, SpriteRef>& sprites() {
    static std::map<std::string, SpriteRef> s;
    return s;
}

// Measures against the box shrunk by r on each side, then takes r off again, which rounds the
// corners. With hw = hh = 10 and r = 2, a point 10 right of the centre gives qx = 2, qy = -8 and
// distance 0; the centre gives -8 - 2 = -10. Needs r no larger than hw or hh.
float sdRoundedBox(float px, float py, float cx, float cy, float hw, float hh, float r) {
    float qx = std::fabs(px - cx) - (hw - r), qy = std::fabs(py - cy) - (hh - r);
    float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

float sdSegment(float px, float py, float ax, float ay, float bx, float by) {
    float pax = px - ax, pay = py - ay, bax = bx - ax, bay = by - ay;
    float len2 = bax * bax + bay * bay;
    // The nearest point is clamped to the segment's ends. A segment of zero length counts as the
    // point a, which avoids dividing by zero when polygon points repeat.
    float h = len2 > 0 ? std::clamp((pax * bax + pay * bay) / len2, 0.f, 1.f) : 0.f;
    float dx = pax - bax * h, dy = pay - bay * h;
    return std::sqrt(dx * dx + dy * dy);
}
}  // namespace

// A second sprite of the same name replaces the first, while references already handed out keep
// the old one alive. The sprite must not be null; its name is read before the move empties the
// pointer.
void SpriteLibrary::add(SpriteRef sprite) { sprites()[sprite->name] = std::move(sprite); }
SpriteRef SpriteLibrary::find(const std::string& name) {
    auto it = sprites().find(name);
    return it == sprites().end() ? nullptr : it->second;
}
// Sorted by name, since the map is ordered.
std::vector<std::string> SpriteLibrary::names() {
    std::vector<std::string> out;
    for (auto& [n, s] : sprites()) out.push_back(n);
    return out;
}

// Sizes below 1 become 1, so the buffer has at least one pixel. It starts as transparent black.
Canvas::Canvas(int width, int height) : w_(std::max(1, width)), h_(std::max(1, height)), px_(size_t(w_) * h_, 0) {}

void Canvas::clear(Color c) {
    // Replaces the pixels rather than blending. Nothing is clamped here, so the components must
    // lie in 0..1; 0.5 is stored as 128.
    uint32_t v = (uint32_t(c.a * 255 + 0.5f) << 24) | (uint32_t(c.b * 255 + 0.5f) << 16) |
                 (uint32_t(c.g * 255 + 0.5f) << 8) | uint32_t(c.r * 255 + 0.5f);
    std::fill(px_.begin(), px_.end(), v);
}

void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0) return;
    // The cap lets callers pass 0.5 - d unclamped for pixels deep inside a shape.
    float a = c.a * std::min(coverage, 1.f);
    uint32_t& d = px_[size_t(y) * w_ + x];
    float dr = (d & 0xff) / 255.f, dg = ((d >> 8) & 0xff) / 255.f, db = ((d >> 16) & 0xff) / 255.f,
          da = ((d >> 24) & 0xff) / 255.f;
    // Straight-alpha "over".
    float oa = a + da * (1 - a);
    // Dividing by the resulting alpha keeps the colour pure: an opaque colour at half coverage
    // over an empty pixel gives oa = 0.5 and (s * 0.5) / 0.5 = s, so edges get no dark fringe.
    // Where both alphas are zero there is nothing to divide by.
    auto mix = [&](float s, float dd) { return oa > 0 ? (s * a + dd * da * (1 - a)) / oa : 0.f; };
    float r = mix(c.r, dr), g = mix(c.g, dg), b = mix(c.b, db);
    auto q = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    d = (q(oa) << 24) | (q(b) << 16) | (q(g) << 8) | q(r);
}

namespace {
// Shared by all canvases and not synchronised.
bool askEveryPixel = false;
}  // namespace

void Canvas::setAskEveryPixel(bool on) { askEveryPixel = on; }

void Canvas::fillSdfEveryPixel(const std::function<float(float, float)>& sdf, Color c) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float d = sdf(x + 0.5f, y + 0.5f);
            // An edge through the pixel's centre (d = 0) gives half coverage; it reaches full at
            // -0.5 and none at 0.5.
            if (d < 0.5f) blend(x, y, c, std::clamp(0.5f - d, 0.f, 1.f));
        }
}

void Canvas::fillSdf(const std::function<float(float, float)>& sdf, Color c) {
    if (askEveryPixel) {
        fillSdfEveryPixel(sdf, c);
        return;
    }
    const auto pixel = [&](int x, int y) {
        float d = sdf(x + 0.5f, y + 0.5f);
        if (d < 0.5f) blend(x, y, c, std::clamp(0.5f - d, 0.f, 1.f));
    };
    // A distance changes no faster than the point moves, so one distance at
    // the middle of an 8 x 8 block settles the whole block when it is farther
    // from the edge than the block's farthest pixel centre (plus the half
    // pixel of the edge's smoothing): all outside (nothing to paint) or all
    // inside (fully covered). Only blocks the edge crosses ask every pixel.
    constexpr int kBlock = 8;
    const auto q = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    // The value blend would store for an opaque colour at full coverage, so settled blocks join
    // the others without a seam.
    const uint32_t solid = (q(1) << 24) | (q(c.b) << 16) | (q(c.g) << 8) | q(c.r);
    for (int by = 0; by < h_; by += kBlock)
        for (int bx = 0; bx < w_; bx += kBlock) {
            const int ex = std::min(bx + kBlock, w_), ey = std::min(by + kBlock, h_);
            // Half the span between the outermost pixel centres: 3.5 for a full block, less where
            // the canvas cuts it short.
            const float hx = (ex - bx - 1) * 0.5f, hy = (ey - by - 1) * 0.5f;
            // About 4.95 + 0.55 = 5.5 for a full block. A middle distance of 5.5 leaves even the
            // corner pixels at least 0.55 outside, beyond the smoothing.
            const float reach = std::sqrt(hx * hx + hy * hy) + 0.5f + 0.05f;
            const float d = sdf((bx + ex) * 0.5f, (by + ey) * 0.5f);
            if (d >= reach) continue;
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    if (d > -reach) pixel(x, y);
                    else if (c.a >= 1) px_[size_t(y) * w_ + x] = solid;
                    else blend(x, y, c, 1);
                }
        }
}

void Canvas::fillCircle(float cx, float cy, float r, Color c) {
    // The box is clipped to the canvas; for a circle wholly outside, x0 passes x1 or y0 passes y1
    // and no pixel is visited.
    int x0 = std::max(0, int(cx - r - 1)), x1 = std::min(w_ - 1, int(cx + r + 1));
    int y0 = std::max(0, int(cy - r - 1)), y1 = std::min(h_ - 1, int(cy + r + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::sqrt(dx * dx + dy * dy) - r;
            if (d < 0.5f) blend(x, y, c, 0.5f - d);
        }
}

void Canvas::strokeCircle(float cx, float cy, float r, float t, Color c) {
    int x0 = std::max(0, int(cx - r - t)), x1 = std::min(w_ - 1, int(cx + r + t));
    int y0 = std::max(0, int(cy - r - t)), y1 = std::min(h_ - 1, int(cy + r + t));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            // The band is centred on the radius: r = 10 and t = 4 paint from 8 to 12.
            float d = std::fabs(std::sqrt(dx * dx + dy * dy) - r) - t * 0.5f;
            if (d < 0.5f) blend(x, y, c, 0.5f - d);
        }
}

void Canvas::fillRoundedRect(float x, float y, float w, float h, float r, Color c) {
    // A radius beyond half the shorter side would turn the inner box negative; 40 x 10 with r = 8
    // uses 5.
    r = std::min({r, w * 0.5f, h * 0.5f});
    const float cx = x + w * 0.5f, cy = y + h * 0.5f, hw = w * 0.5f, hh = h * 0.5f;
    int x0 = std::max(0, int(x - 1)), x1 = std::min(w_ - 1, int(x + w + 1));
    int y0 = std::max(0, int(y - 1)), y1 = std::min(h_ - 1, int(y + h + 1));
    // Pixels whose centre lies a pixel and more inside the edge are fully
    // covered: the shape shrunk by 1.5 px is a rounded box too (its radius
    // r - 1.5, or square corners), so each row's run of them is found without
    // a distance per pixel. What a full cover leaves is the colour itself
    // when it is opaque; the rest of the row takes the distance as before.
    const float inset = 1.5f, ihw = hw - inset, ihh = hh - inset, ir = std::max(r - inset, 0.f);
    const auto q = [](float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    const uint32_t solid = (q(1) << 24) | (q(c.b) << 16) | (q(c.g) << 8) | q(c.r);
    const bool opaque = c.a >= 1;
    for (int py = y0; py <= y1; ++py) {
        int in0 = x1 + 1, in1 = x1;  // the fully covered run [in0, in1], empty by default
        const float ay = std::fabs(py + 0.5f - cy);
        if (ihw > 0 && ay <= ihh) {
            float half = ihw;
            if (ay > ihh - ir) {
                const float dy = ay - (ihh - ir);
                // In the corner rows the run narrows along the arc. A 40 x 40 box at the origin
                // with r = 11.5 has ihw = 18.5 and ir = 10; row 34 has ay = 14.5, so dy = 6 and
                // half = 8.5 + 8 = 16.5.
                half = ihw - ir + std::sqrt(std::max(ir * ir - dy * dy, 0.f));
            }
            // The half pixel converts from centres to indices: in that example the run is pixels 3
            // to 36.
            in0 = std::max(x0, int(std::ceil(cx - half - 0.5f)));
            in1 = std::min(x1, int(std::floor(cx + half - 0.5f)));
        }
        for (int px = x0; px <= x1; ++px) {
            if (px == in0 && in0 <= in1) {
                for (; px <= in1; ++px) {
                    if (opaque) px_[size_t(py) * w_ + px] = solid;
                    else blend(px, py, c, 1);
                }
                // px now stands one past the run. That pixel still needs its distance below,
                // unless the run ended the row.
                if (px > x1) break;
            }
            float d = sdRoundedBox(px + 0.5f, py + 0.5f, cx, cy, hw, hh, r);
            if (d < 0.5f) blend(px, py, c, 0.5f - d);
        }
    }
}

void Canvas::strokeRoundedRect(float x, float y, float w, float h, float r, float t, Color c) {
    r = std::min({r, w * 0.5f, h * 0.5f});
    float cx = x + w * 0.5f, cy = y + h * 0.5f;
    int x0 = std::max(0, int(x - t)), x1 = std::min(w_ - 1, int(x + w + t));
    int y0 = std::max(0, int(y - t)), y1 = std::min(h_ - 1, int(y + h + t));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            // Half the thickness falls outside the rectangle and half inside.
            float d = std::fabs(sdRoundedBox(px + 0.5f, py + 0.5f, cx, cy, w * 0.5f, h * 0.5f, r)) - t * 0.5f;
            if (d < 0.5f) blend(px, py, c, 0.5f - d);
        }
}

void Canvas::strokeLine(float ax, float ay, float bx, float by, float t, Color c) {
    int x0 = std::max(0, int(std::min(ax, bx) - t)), x1 = std::min(w_ - 1, int(std::max(ax, bx) + t));
    int y0 = std::max(0, int(std::min(ay, by) - t)), y1 = std::min(h_ - 1, int(std::max(ay, by) + t));
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            // Distance to a segment gives round ends, and equal end points give a dot.
            float d = sdSegment(px + 0.5f, py + 0.5f, ax, ay, bx, by) - t * 0.5f;
            if (d < 0.5f) blend(px, py, c, 0.5f - d);
        }
}

void Canvas::fillPolygon(const std::vector<Vec2>& pts, Color c) {
    if (pts.size() < 3) return;
    float minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
    for (auto& p : pts) {
        minx = std::min(minx, p.x); maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y); maxy = std::max(maxy, p.y);
    }
    int x0 = std::max(0, int(minx - 1)), x1 = std::min(w_ - 1, int(maxx + 1));
    int y0 = std::max(0, int(miny - 1)), y1 = std::min(h_ - 1, int(maxy + 1));
    size_t n = pts.size();
    for (int py = y0; py <= y1; ++py)
        for (int px = x0; px <= x1; ++px) {
            float x = px + 0.5f, y = py + 0.5f;
            // Signed distance to a simple polygon (even-odd inside test).
            float d = 1e9f;
            bool inside = false;
            // j trails i and starts at the last point, which closes the outline.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                d = std::min(d, sdSegment(x, y, pts[j].x, pts[j].y, pts[i].x, pts[i].y));
                // Counts the edges crossed to the right of the pixel. Comparing both ends with the
                // same strict test counts a shared vertex once and skips horizontal edges, so the
                // division is never by zero. In a square from 0 to 10, the point (5, 5) crosses
                // only the edge at x = 10 and is inside.
                if (((pts[i].y > y) != (pts[j].y > y)) &&
                    x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                    inside = !inside;
            }
            float sd = inside ? -d : d;
            if (sd < 0.5f) blend(px, py, c, 0.5f - sd);
        }
}

}  // namespace engine
