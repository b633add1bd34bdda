// The in-house banner's icons: app-style tiles, a rounded square in a colour
// of its own with a white glyph, one per banner kind and one per promoted
// app. Unlike the interface icons they are drawn in full colour, not tinted.
#include <cmath>

#include "art/paint.h"
#include "art/sprites.h"

namespace art {
using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

engine::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

// A tile of colour `back` with the white glyph `glyph` (unit space) on it.
void addTile(const std::string& name, engine::Color back, Sdf glyph) {
    addSprite(name, {1, 1}, [back, glyph = std::move(glyph)](engine::Canvas& c) {
        fill(c, [](float x, float y) { return box(x, y, 0.96f, 0.96f, 0.3f); }, back, 1.0f);
        fill(c, glyph, engine::Color::white(), 1.0f);
    });
}

float star(float x, float y) { return polygon(x, y + 0.04f, starPoints(5, 0.62f, 0.27f)); }

float shareGlyph(float x, float y) {
    float dots = unite(circle(x - 0.34f, y, 0.15f), unite(circle(x + 0.3f, y - 0.36f, 0.15f), circle(x + 0.3f, y + 0.36f, 0.15f)));
    float lines = unite(segment(x, y, -0.34f, 0, 0.3f, 0.36f, 0.05f), segment(x, y, -0.34f, 0, 0.3f, -0.36f, 0.05f));
    return unite(dots, lines);
}

// A lower-case "f": a stem with a hooked top and a crossbar.
float facebookGlyph(float x, float y) {
    float stem = segment(x, y, 0.02f, -0.62f, 0.02f, 0.26f, 0.1f);
    float hook = unite(arc(x - 0.31f, y - 0.26f, 0.29f, 0.1f, 90, 180), segment(x, y, 0.31f, 0.55f, 0.44f, 0.55f, 0.1f));
    float bar = segment(x, y, -0.2f, 0.06f, 0.28f, 0.06f, 0.085f);
    return unite(unite(stem, hook), bar);
}

// A small bird: round body, head, wing and beak.
float birdGlyph(float x, float y) {
    float body = circle((x + 0.05f) / 1.25f, y + 0.08f, 0.3f) * 1.1f;
    float head = circle(x - 0.3f, y - 0.2f, 0.17f);
    float beak = polygon(x, y, {{0.42f, 0.26f}, {0.62f, 0.2f}, {0.44f, 0.12f}});
    float tail = polygon(x, y, {{-0.3f, -0.1f}, {-0.68f, 0.02f}, {-0.44f, -0.28f}});
    float wing = polygon(x, y, {{-0.2f, 0.02f}, {0.1f, 0.02f}, {-0.28f, 0.36f}});
    return unite(unite(unite(body, head), unite(beak, tail)), wing);
}

// A rounded screen with a play triangle cut out of it.
float videoGlyph(float x, float y) {
    float screen = box(x, y, 0.62f, 0.42f, 0.14f);
    float play = polygon(x, y, {{-0.16f, 0.22f}, {0.26f, 0}, {-0.16f, -0.22f}});
    return cut(screen, play);
}

// A speech bubble with a tail and a pencil line inside.
float feedbackGlyph(float x, float y) {
    float bubble = box(x, y - 0.08f, 0.6f, 0.42f, 0.16f);
    float tail = polygon(x, y, {{-0.3f, -0.3f}, {-0.42f, -0.62f}, {-0.02f, -0.3f}});
    float dots = unite(circle(x + 0.28f, y - 0.08f, 0.08f), unite(circle(x, y - 0.08f, 0.08f), circle(x - 0.28f, y - 0.08f, 0.08f)));
    return cut(unite(bubble, tail), dots);
}

// A smiling face: a disc with two eyes and a smile cut out.
float smileGlyph(float x, float y) {
    float face = circle(x, y, 0.62f);
    float eyes = unite(circle(x + 0.22f, y - 0.16f, 0.08f), circle(x - 0.22f, y - 0.16f, 0.08f));
    float smile = arc(x, y + 0.02f, 0.34f, 0.065f, 200, 340);
    return cut(face, unite(eyes, smile));
}

// The disc game: three notched discs round a centre.
float discsGlyph(float x, float y) {
    float d = 1e9f;
    for (int i = 0; i < 3; ++i) {
        float a = kPi / 2 + i * 2 * kPi / 3;
        float cx = 0.32f * std::cos(a), cy = 0.32f * std::sin(a);
        float disc = cut(circle(x - cx, y - cy, 0.27f), circle(x - cx * 1.75f, y - cy * 1.75f, 0.1f));
        d = unite(d, disc);
    }
    return d;
}

// Three hexagons in a cluster.
float hexGlyph(float x, float y) {
    const auto hex = regularPolygon(6, 0.25f, 0);
    float d = 1e9f;
    const float centres[3][2] = {{-0.23f, -0.15f}, {0.23f, -0.15f}, {0, 0.25f}};
    for (auto& c : centres) d = unite(d, polygon(x - c[0], y - c[1], hex) + 0.0f);
    return d;
}

// A beam of light folded by two mirrors.
float beamGlyph(float x, float y) {
    float beam = unite(segment(x, y, -0.62f, -0.35f, 0.0f, 0.25f, 0.07f), segment(x, y, 0.0f, 0.25f, 0.5f, -0.3f, 0.07f));
    float mirrors = unite(segment(x, y, -0.18f, 0.42f, 0.18f, 0.42f, 0.06f), segment(x, y, 0.36f, -0.48f, 0.64f, -0.18f, 0.06f));
    float spark = circle(x + 0.62f, y + 0.42f, 0.12f);
    return unite(unite(beam, mirrors), spark);
}

}  // namespace

void registerBannerIcons() {
    addTile("BannerIconRate", rgb(245, 176, 34), star);
    addTile("BannerIconShare", rgb(26, 166, 154), shareGlyph);
    addTile("BannerIconFacebook", rgb(24, 119, 242), facebookGlyph);
    addTile("BannerIconTwitter", rgb(29, 161, 242), birdGlyph);
    addTile("BannerIconYoutube", rgb(230, 33, 23), videoGlyph);
    addTile("BannerIconFeedback", rgb(124, 77, 214), feedbackGlyph);
    addTile("BannerIconHappiness", rgb(255, 112, 140), smileGlyph);
    addTile("AppIconSpindra", rgb(32, 60, 92), discsGlyph);
    addTile("AppIconHexloom", rgb(46, 158, 93), hexGlyph);
    addTile("AppIconLumiflow", rgb(36, 36, 48), beamGlyph);
}

}  // namespace art
