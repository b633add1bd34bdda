// Board pieces and the rounded panels of the interface. All white: the game
// tints them with the sprite colour.
#include <algorithm>
#include <cmath>

#include "art/paint.h"
#include "art/sprites.h"
#include "theme/board_palette.h"

namespace art {
using namespace paint;
using engine::Canvas;
using engine::Vec2;

namespace {
// A rounded rectangle filling the canvas, corner radius a fraction of the
// shorter side (so the corners stay round when a panel is resized).
void roundedPanel(const std::string& name, Vec2 size, float cornerFraction) {
    addSprite(name, size, [cornerFraction](Canvas& c) {
        float m = 1.0f;  // pixel margin for the anti-aliased edge
        float r = std::min(c.width(), c.height()) * cornerFraction;
        c.fillRoundedRect(m, m, c.width() - 2 * m, c.height() - 2 * m, r, engine::Color::white());
    });
}

// A bar with round ends along the canvas's longer side.
void stadium(const std::string& name, Vec2 size) {
    addSprite(name, size, [](Canvas& c) {
        float m = 1.0f;
        float r = std::min(c.width(), c.height()) * 0.5f - m;
        c.fillRoundedRect(m, m, c.width() - 2 * m, c.height() - 2 * m, r, engine::Color::white());
    });
}
// A stadium with a grey rim: tinted, the rim is the tint darkened, so a pale
// tint still parts from a white background.
void rimmedStadium(const std::string& name, Vec2 size) {
    addSprite(name, size, [](Canvas& c) {
        const float shade = board_palette::kRimShade;
        float m = 1.0f;
        float r = std::min(c.width(), c.height()) * 0.5f - m;
        float rim = std::max(1.5f, std::min(c.width(), c.height()) * 0.2f);
        c.fillRoundedRect(m, m, c.width() - 2 * m, c.height() - 2 * m, r, engine::Color(shade, shade, shade, 1));
        c.fillRoundedRect(m + rim, m + rim, c.width() - 2 * (m + rim), c.height() - 2 * (m + rim), r - rim,
                          engine::Color::white());
    });
}
// The outline of a stadium: a ring of even width, for a switch shown off.
void outlinedStadium(const std::string& name, Vec2 size) {
    addSprite(name, size, [](Canvas& c) {
        float t = std::max(2.f, std::min(c.width(), c.height()) * 0.07f);
        float m = t * 0.5f + 1;
        float r = std::min(c.width(), c.height()) * 0.5f - m;
        c.strokeRoundedRect(m, m, c.width() - 2 * m, c.height() - 2 * m, r, t, engine::Color::white());
    });
}
}  // namespace

void registerBoardSprites() {
    // A board cell is 1.28 units across at scale 1 (the layout scales pieces
    // by the column size factor).
    const Vec2 cell{1.28f, 1.28f};
    addShape("Dot", cell, [](float x, float y) { return circle(x, y, 1); });
    addShape("DotRing", cell, [](float x, float y) { return std::fabs(circle(x, y, 0.86f)) - 0.12f; });
    // Ring round the start cell, drawn one and a half pieces wide so it
    // circles the start piece with a gap.
    addShape("StartRing", cell, [](float x, float y) { return std::fabs(circle(x, y, 0.88f)) - 0.09f; });
    // Soft glow behind the head of the line: full at the centre, fading to
    // nothing at the rim.
    addSprite("HeadGlow", cell, [](Canvas& c) {
        const float cx = c.width() * 0.5f, cy = c.height() * 0.5f, r = std::min(cx, cy);
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
                if (d < 1) c.blend(x, y, engine::Color::white(), (1 - d) * (1 - d) * (1 + 2 * d));
            }
    });
    // Open cell: a dot with a faint lighter centre, for a soft look once tinted grey.
    addSprite("Tile", cell, [](Canvas& c) {
        fill(c, [](float x, float y) { return circle(x, y, 1); }, engine::Color(0.93f, 0.93f, 0.93f, 1));
        fill(c, [](float x, float y) { return circle(x, y + 0.06f, 0.82f); }, engine::Color(1, 1, 1, 0.9f));
    });
    // Path piece: white with a grey rim, so the world-colour tint leaves a
    // darker rim of the same hue that parts it from open cells and the
    // background even where the colour itself is light.
    addSprite("PathDot", cell, [](Canvas& c) {
        const float shade = board_palette::kRimShade;
        fill(c, [](float x, float y) { return circle(x, y, 1); }, engine::Color(shade, shade, shade, 1));
        fill(c, [](float x, float y) { return circle(x, y, 0.74f); });
    });
    // Open cell of the board: a small dot, so a path piece covering it is
    // larger than it and reads as placed.
    addShape("Cell", cell, [](float x, float y) { return circle(x, y, 0.5f); });
    // Blocked square drawn in its own colours (tint white): dark with a light
    // rim, which keeps its edge on the dark night background.
    addSprite("BlockedSquare", cell, [](Canvas& c) {
        fill(c, [](float x, float y) { return box(x, y, 0.9f, 0.9f, 0.24f); }, design::kBlockedEdge);
        fill(c, [](float x, float y) { return box(x, y, 0.74f, 0.74f, 0.16f); }, design::kBlockedCell);
    });
    addShape("Square", cell, [](float x, float y) { return box(x, y, 0.92f, 0.92f, 0.22f); });
    addShape("Star", cell, [](float x, float y) { return polygon(x, y + 0.08f, starPoints(5, 1.05f, 0.45f)); });
    stadium("ConnectorV", {0.46f, 2.2f});
    stadium("ConnectorH", {2.2f, 0.46f});
    rimmedStadium("ConnectorVRim", {0.46f, 2.2f});
    rimmedStadium("ConnectorHRim", {2.2f, 0.46f});
    // The frame round the chosen tile of the dot studio.
    addSprite("SelectFrame", {1, 1}, [](Canvas& c) {
        float t = std::min(c.width(), c.height()) * 0.07f;
        float r = std::min(c.width(), c.height()) * 0.2f;
        c.strokeRoundedRect(t * 0.5f + 1, t * 0.5f + 1, c.width() - t - 2, c.height() - t - 2, r, t,
                            engine::Color::white());
    });
    roundedPanel("Quad", {1, 1}, 0.18f);

    roundedPanel("Panel", {1, 1}, 0.12f);
    roundedPanel("PopupPanel", {4.8f, 5.6f}, 0.07f);
    roundedPanel("Bar", {5.625f, 1.0f}, 0.22f);
    stadium("Button", {2.4f, 0.8f});
    stadium("ButtonWide", {4.0f, 0.9f});
    outlinedStadium("ButtonWideOutline", {4.0f, 0.9f});
    addShape("ButtonRound", {1.1f, 1.1f}, [](float x, float y) { return circle(x, y, 1); });
    addShape("PageDot", {0.25f, 0.25f}, [](float x, float y) { return circle(x, y, 1); });
    stadium("Underline", {1.0f, 0.06f});
    // The veil behind popups: a flat, mostly opaque rectangle larger than any
    // window shows. Night mode tints it like the background, so the screen
    // below shows faintly through it by day and at night.
    addFlat("Blur", {40, 40}, engine::Color(1, 1, 1, 0.84f));
    // The veil of the sheets that end a board: light, so the solved board and
    // its celebration stay in sight above the sheet.
    addFlat("SheetBlur", {40, 40}, engine::Color(1, 1, 1, 0.3f));
}

}  // namespace art
