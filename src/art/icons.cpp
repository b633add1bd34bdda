// Interface icons: white glyphs on transparent, tinted by the game.
#include <algorithm>
#include <cmath>

#include "art/paint.h"
#include "art/sprites.h"

namespace art {
using namespace paint;
using engine::Vec2;

namespace {
// Shared size of the single glyphs; the star row at the end sets its own. Their shape functions
// return a distance that is negative inside, with y pointing up.
const Vec2 kIcon{1, 1};

// Stays left of x = -0.1, so callers have the right side free for sound waves or a cross. The cone
// starts at -0.5, inside the body's right edge at -0.38, so no seam shows.
float speaker(float x, float y) {
    float body = box(x + 0.55f, y, 0.17f, 0.24f, 0.04f);
    float cone = polygon(x, y, {{-0.5f, 0.22f}, {-0.1f, 0.58f}, {-0.1f, -0.58f}, {-0.5f, -0.22f}});
    return unite(body, cone);
}

// Both head strokes start at the tip (-0.7, 0); the shaft stops at -0.55 so that its end stays
// within them.
float arrowLeft(float x, float y) {
    float shaft = segment(x, y, -0.55f, 0, 0.75f, 0, 0.11f);
    float head1 = segment(x, y, -0.7f, 0, -0.2f, 0.5f, 0.11f);
    float head2 = segment(x, y, -0.7f, 0, -0.2f, -0.5f, 0.11f);
    return unite(shaft, unite(head1, head2));
}

float star5(float x, float y, float r) { return polygon(x, y + r * 0.08f, starPoints(5, r, r * 0.45f)); }
}  // namespace

void registerIcons() {
    addShape("Pause", kIcon, [](float x, float y) {
        return unite(box(x + 0.3f, y, 0.15f, 0.6f, 0.07f), box(x - 0.3f, y, 0.15f, 0.6f, 0.07f));
    });
    addShape("Restart", kIcon, [](float x, float y) {
        // 400 degrees is 40 a turn later, which leaves the gap between 40 and 110.
        float ring = arc(x, y, 0.58f, 0.11f, 110, 400);  // open at the top right
        // Centred on y = 0.58, the ring's radius, so the head sits on the ring's line; change both
        // together.
        float head = polygon(x, y, {{0.12f, 0.88f}, {0.12f, 0.28f}, {-0.38f, 0.58f}});
        return unite(ring, head);
    });
    addShape("Undo", kIcon, [](float x, float y) {  // a hooked arrow back to the left
        // The right half of a circle round (0.12, -0.05): its ends lie at y = 0.37 and -0.47,
        // where the two straight strokes must meet it.
        float bend = arc(x - 0.12f, y + 0.05f, 0.42f, 0.11f, -90, 90);
        float top = segment(x, y, -0.42f, 0.37f, 0.12f, 0.37f, 0.11f);
        float tail = segment(x, y, -0.3f, -0.47f, 0.12f, -0.47f, 0.11f);
        float head = polygon(x, y, {{-0.8f, 0.37f}, {-0.36f, 0.74f}, {-0.36f, 0.0f}});
        return unite(unite(bend, top), unite(tail, head));
    });
    addShape("Solver", kIcon, [](float x, float y) {  // a light bulb
        float glass = circle(x, y - 0.2f, 0.5f);
        float neck = box(x, y + 0.38f, 0.24f, 0.2f, 0.05f);
        float base = box(x, y + 0.72f, 0.2f, 0.14f, 0.08f);
        // Wider than the neck, so it cuts right through; the base is united after the cut and
        // stays whole.
        float groove = box(x, y + 0.56f, 0.3f, 0.03f);
        return unite(cut(unite(glass, neck), groove), base);
    });
    addShape("VolumeOn", kIcon, [](float x, float y) {
        // The arcs share the speaker's shift of 0.2 to the left; the outer one ends at 0.72 + 0.07
        // - 0.2 = 0.59.
        return unite(speaker(x + 0.2f, y), unite(arc(x + 0.2f, y, 0.42f, 0.07f, -45, 45), arc(x + 0.2f, y, 0.72f, 0.07f, -45, 45)));
    });
    addShape("VolumeOff", kIcon, [](float x, float y) {
        float cross = unite(segment(x, y, 0.35f, 0.25f, 0.8f, -0.25f, 0.08f), segment(x, y, 0.35f, -0.25f, 0.8f, 0.25f, 0.08f));
        return unite(speaker(x + 0.2f, y), cross);
    });
    addShape("Sound", kIcon, [](float x, float y) {
        return unite(speaker(x + 0.15f, y), arc(x + 0.15f, y, 0.5f, 0.08f, -50, 50));
    });
    addShape("Music", kIcon, [](float x, float y) {  // two beamed notes
        float heads = unite(circle(x + 0.42f, y + 0.55f, 0.22f), circle(x - 0.38f, y + 0.45f, 0.22f));
        // Each stem's foot is level with the centre of its note head, at -0.55 and -0.45.
        float stems = unite(box(x + 0.23f, y - 0.05f, 0.05f, 0.6f), box(x - 0.57f, y - 0.1f, 0.05f, 0.55f));
        float beam = polygon(x, y, {{-0.28f, 0.62f}, {0.62f, 0.72f}, {0.62f, 0.47f}, {-0.28f, 0.37f}});
        return unite(heads, unite(stems, beam));
    });
    addShape("NightModeOn", kIcon, [](float x, float y) {  // crescent moon
        // The cutting disc lies up and to the right and crosses the moon's edge there, so the
        // crescent is thickest at the lower left.
        return cut(circle(x, y, 0.72f), circle(x - 0.38f, y - 0.28f, 0.6f));
    });
    addShape("NightModeOff", kIcon, [](float x, float y) {  // sun
        float d = circle(x, y, 0.38f);
        for (int i = 0; i < 8; ++i) {
            float a = i * 3.14159265f / 4;
            float c = std::cos(a), s = std::sin(a);
            // Round ray ends start at 0.58 - 0.08 = 0.5, which leaves a gap of 0.12 round the
            // disc.
            d = unite(d, segment(x, y, c * 0.58f, s * 0.58f, c * 0.82f, s * 0.82f, 0.08f));
        }
        return d;
    });
    addShape("Back", kIcon, [](float x, float y) { return arrowLeft(x, y); });
    // A quarter turn of the same arrow: the point (0, 0.7) is looked up at (-0.7, 0), the tip.
    addShape("Up", kIcon, [](float x, float y) { return arrowLeft(-y, x); });
    addShape("Home", kIcon, [](float x, float y) {
        float roof = polygon(x, y, {{0, 0.85f}, {0.85f, 0.05f}, {-0.85f, 0.05f}});
        float body = box(x, y + 0.35f, 0.55f, 0.45f, 0.04f);
        // Ends at y = -0.8 like the body, so the doorway is open at the bottom.
        float door = box(x, y + 0.5f, 0.16f, 0.3f, 0.04f);
        return cut(unite(roof, body), door);
    });
    addShape("Next", kIcon, [](float x, float y) {  // chevron
        return unite(segment(x, y, -0.25f, 0.6f, 0.35f, 0, 0.13f), segment(x, y, -0.25f, -0.6f, 0.35f, 0, 0.13f));
    });
    addShape("Play", kIcon, [](float x, float y) {
        // Subtracting 0.06 grows the triangle by that much all round and softens its corners.
        return polygon(x, y, {{-0.45f, 0.7f}, {0.75f, 0}, {-0.45f, -0.7f}}) - 0.06f;
    });
    addShape("Share", kIcon, [](float x, float y) {
        float dots = unite(circle(x + 0.5f, y, 0.22f), unite(circle(x - 0.45f, y - 0.55f, 0.22f), circle(x - 0.45f, y + 0.55f, 0.22f)));
        // The lines run between the dots' centres, so their ends are hidden.
        float lines = unite(segment(x, y, -0.5f, 0, 0.45f, 0.55f, 0.07f), segment(x, y, -0.5f, 0, 0.45f, -0.55f, 0.07f));
        return unite(dots, lines);
    });
    addShape("Close", kIcon, [](float x, float y) {
        return unite(segment(x, y, -0.55f, -0.55f, 0.55f, 0.55f, 0.13f), segment(x, y, -0.55f, 0.55f, 0.55f, -0.55f, 0.13f));
    });
    addShape("Lock", kIcon, [](float x, float y) {
        float shackle = arc(x, y - 0.15f, 0.36f, 0.1f, 0, 180);
        // Bridge the arc's ends at y = 0.15 and the body's top at 0.07.
        float legs = unite(box(x - 0.36f, y - 0.05f, 0.1f, 0.12f), box(x + 0.36f, y - 0.05f, 0.1f, 0.12f));
        float body = box(x, y + 0.38f, 0.6f, 0.45f, 0.1f);
        float keyhole = unite(circle(x, y + 0.3f, 0.12f), box(x, y + 0.48f, 0.05f, 0.16f));
        // The keyhole is cut from the body alone, before the shackle is joined.
        return unite(unite(shackle, legs), cut(body, keyhole));
    });
    addShape("Crown", kIcon, [](float x, float y) {
        float top = polygon(x, y, {{-0.8f, 0.45f}, {-0.4f, 0.05f}, {0, 0.6f}, {0.4f, 0.05f}, {0.8f, 0.45f},
                                  {0.65f, -0.4f}, {-0.65f, -0.4f}});
        float band = box(x, y + 0.55f, 0.65f, 0.1f, 0.04f);
        // Each jewel's centre is 0.05 above a point of the crown.
        float jewels = unite(circle(x + 0.8f, y - 0.5f, 0.1f), unite(circle(x, y - 0.65f, 0.1f), circle(x - 0.8f, y - 0.5f, 0.1f)));
        return unite(unite(top, band), jewels);
    });
    addShape("Trophy", kIcon, [](float x, float y) {
        // y - 0.75 is negative below the rim, so intersecting keeps the lower half.
        float bowl = intersect(circle(x, y - 0.75f, 0.6f), y - 0.75f);  // half disc under the rim
        float rim = box(x, y - 0.75f, 0.64f, 0.07f);
        float handles = unite(arc(x + 0.6f, y - 0.5f, 0.24f, 0.06f, 90, 270), arc(x - 0.6f, y - 0.5f, 0.24f, 0.06f, -90, 90));
        float stem = box(x, y + 0.1f, 0.08f, 0.26f);
        float base = box(x, y + 0.5f, 0.36f, 0.1f, 0.04f);
        return unite(unite(bowl, rim), unite(handles, unite(stem, base)));
    });
    // Five rating stars in a row.
    addSprite("Star5", {2.5f, 0.5f}, [](engine::Canvas& c) {
        // s is the star's radius in pixels: a 500 by 100 canvas gives cell = 100 and s = 47, with
        // centres at 50, 150 and so on to 450.
        const float cell = c.width() / 5.f, s = std::min(cell, float(c.height())) * 0.5f * 0.94f;
        for (int i = 0; i < 5; ++i) {
            float cx = cell * (i + 0.5f), cy = c.height() * 0.5f;
            // Dividing by s maps pixels to the unit star and cy - py turns y upwards; multiplying
            // by s brings the distance back to pixels.
            c.fillSdf([&](float px, float py) { return star5((px - cx) / s, (cy - py) / s, 1) * s; }, engine::Color::white());
        }
    });
}

}  // namespace art
