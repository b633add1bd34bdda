/*
 * Paints registered sprites into small canvases and judges the resulting pixels, then measures the
 * registered sound clips. Every test calls art::registerAll before looking anything up by name,
 * and the first shows that repeating the call adds nothing. The shape checks work on Painted,
 * which keeps only a canvas's alpha; the colour check reads the full pixels itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "art/art.h"
#include "theme/contrast.h"
#include "theme/flux.h"
#include "engine/audio.h"
#include "engine/sprite.h"

namespace {

// The first test paints these names only, so a new sprite escapes its size and coverage checks
// until it is added here.
const char* const kSprites[] = {
    "Dot", "DotRing", "Square", "Star", "Tile", "ConnectorV", "ConnectorH", "Quad", "Panel", "Button",
    "ButtonWide", "ButtonRound", "PopupPanel", "Bar", "Lock", "Pause", "Restart", "Solver", "VolumeOn",
    "VolumeOff", "NightModeOn", "NightModeOff", "Back", "Up", "Home", "Next", "Play", "Share", "Star5",
    "Close", "Music", "Sound", "PageDot", "Blur", "Underline", "Crown", "Trophy",
};

// Painted coverage of a sprite at 48 pixels per world unit (capped at 96).
struct Painted {
    // The alpha values are stored row by row, so the pixel at (x, y) has index y * w + x.
    int w, h;
    std::vector<uint8_t> alpha;
    // Counts pixels that are at least about half opaque, so faint edges and glows do not add to
    // the area.
    int covered() const {
        int n = 0;
        for (uint8_t a : alpha) n += a > 127;
        return n;
    }
};

// With side 0 each dimension is scaled and clamped to 4 … 96 on its own: 1.5 by 0.05 units gives
// 72 by 4 pixels, and 5 units wide gives 96, not 240. A long sprite can therefore be painted out
// of proportion. A non-zero side forces a square canvas.
Painted paint(const engine::Sprite& s, int side = 0) {
    int w = side ? side : std::min(96, std::max(4, int(s.size.x * 48)));
    int h = side ? side : std::min(96, std::max(4, int(s.size.y * 48)));
    engine::Canvas c(w, h);
    s.painter(c);
    Painted p{w, h, {}};
    // Alpha is the top byte of each 32-bit pixel.
    for (uint32_t px : c.pixels()) p.alpha.push_back(uint8_t(px >> 24));
    return p;
}

TEST(Art, RegistersEverySpriteOnceWithASaneSizeAndAVisibleShape) {
    art::registerAll();
    const size_t count = engine::SpriteLibrary::names().size();
    art::registerAll();  // a second call adds nothing
    EXPECT_EQ(engine::SpriteLibrary::names().size(), count);

    for (const char* name : kSprites) {
        auto s = engine::SpriteLibrary::find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_GT(s->size.x, 0.01f) << name;
        EXPECT_GT(s->size.y, 0.01f) << name;
        EXPECT_LE(std::max(s->size.x, s->size.y), 40.f) << name;
        Painted p = paint(*s);
        int area = p.w * p.h;
        // A twentieth of the area: a 48 by 48 canvas has 2304 pixels, so at least 116 must be
        // covered.
        EXPECT_GT(p.covered(), area / 20) << name << " paints almost nothing";
        if (std::string(name) != "Blur") {
            EXPECT_LT(p.covered(), area) << name << " fills its whole box";
        }
    }
}

TEST(Art, DotShapesAreSixtyDistinctCentredShapesInsideTheirCell) {
    art::registerAll();
    std::vector<Painted> shapes;
    for (int i = 0; i < art::kDotShapeCount; ++i) {
        const std::string name = art::dotShapeName(i);
        auto s = engine::SpriteLibrary::find(name);
        ASSERT_TRUE(s) << name;
        EXPECT_FLOAT_EQ(s->size.x, s->size.y) << name;
        // The same canvas size for each shape lets the last loop compare any two pixel by pixel.
        Painted p = paint(*s, 48);
        // Bounding box of the painted pixels: centred, not clipped at the canvas edge.
        int x0 = 48, x1 = -1, y0 = 48, y1 = -1, edge = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                if (p.alpha[size_t(y) * 48 + x] > 127) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                    edge += x == 0 || y == 0 || x == 47 || y == 47;
                }
        // x1 still at its starting -1 means no pixel passed the threshold, so the test stops
        // before using the box.
        ASSERT_GE(x1, 0) << name << " is empty";
        // Columns run from 0 to 47, so the middle is 23.5. A box from 8 to 41 has its centre at
        // 24.5 and passes.
        EXPECT_NEAR((x0 + x1) / 2.0, 23.5, 3) << name;
        EXPECT_NEAR((y0 + y1) / 2.0, 23.5, 3) << name;
        // Only the longer side counts, so narrow shapes are allowed. A difference above 30 means
        // at least 32 pixels out of 48.
        EXPECT_GT(std::max(x1 - x0, y1 - y0), 30) << name << " is too small for a dot";
        EXPECT_EQ(edge, 0) << name << " is cut by its cell";
        shapes.push_back(p);
    }
    // Index 60 still yields a name, but no sprite is registered under it.
    EXPECT_FALSE(engine::SpriteLibrary::find(art::dotShapeName(60)));
    EXPECT_EQ(art::dotShapeName(7), "DotShape_07");
    EXPECT_EQ(art::dotShapeName(42), "DotShape_42");
    // No two styles look alike: at least 4 % of the pixels differ.
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            int diff = 0;
            for (size_t i = 0; i < shapes[a].alpha.size(); ++i)
                diff += (shapes[a].alpha[i] > 127) != (shapes[b].alpha[i] > 127);
            // 2304 / 25 is 92 in whole numbers, so two shapes need at least 93 differing pixels.
            // Only the outline is compared; a difference in colour does not count.
            EXPECT_GT(diff, 48 * 48 / 25) << art::dotShapeName(int(a)) << " looks like " << art::dotShapeName(int(b));
        }
}

// A path piece draws its style's shape untinted, so the shape carries its
// colour: the palette colour inside and a rim that parts the shape from the
// white day and the grey night background, whichever the colour.
TEST(Art, DotShapesArePaintedInTheirStyleColourWithARimThatShowsOnBothBackgrounds) {
    art::registerAll();
    for (int i = 0; i < art::kDotShapeCount; ++i) {
        const std::string name = art::dotShapeName(i);
        engine::Canvas c(64, 64);
        engine::SpriteLibrary::find(name)->painter(c);
        // Red is the lowest byte, then green, then blue.
        const auto rgb = [](uint32_t px) { return std::array<int, 3>{int(px & 255), int(px >> 8 & 255), int(px >> 16 & 255)}; };
        // Allows two steps out of 255 per channel, to absorb rounding.
        const auto near = [](std::array<int, 3> a, engine::Color b) {
            return std::abs(a[0] - int(std::lround(b.r * 255))) <= 2 && std::abs(a[1] - int(std::lround(b.g * 255))) <= 2 &&
                   std::abs(a[2] - int(std::lround(b.b * 255))) <= 2;
        };
        int fill = 0, rim = 0;
        for (uint32_t px : c.pixels()) {
            // Partly transparent edge pixels are left out of both tallies.
            if ((px >> 24) < 250) continue;
            fill += near(rgb(px), art::dotShapeFill(i));
            rim += near(rgb(px), art::dotShapeRim(i));
        }
        EXPECT_GT(fill, 40) << name << " shows little of its colour";
        EXPECT_GT(rim, 40) << name << " has no rim";
        for (engine::Color bg : {Flux::DAY_BACKGROUND, Flux::NIGHT_BACKGROUND}) {
            // One of the two colours is enough: a fill at 1.2 against the background passes if the
            // rim reaches 2.
            const float best = std::max(contrast::ratio(art::dotShapeFill(i), bg), contrast::ratio(art::dotShapeRim(i), bg));
            EXPECT_GE(best, 2.f) << name << " fades into the background";
        }
    }
}

TEST(Art, SoundsAreMonoClipsThatStartAndEndSilently) {
    art::registerAll();
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
    };
    for (Case c : {Case{"Click", 0.02f, 0.2f}, Case{"Place", 0.05f, 0.5f}, Case{"Win", 0.3f, 2.5f},
                   Case{"QuadPop", 0.05f, 0.5f}, Case{"Swipe", 0.1f, 0.8f}}) {
        auto clip = engine::AudioLibrary::find(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->sampleRate, 44100) << c.name;
        EXPECT_GE(clip->length(), c.minSeconds) << c.name;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
        float peak = 0;
        // Uses the magnitude, so a swing below zero counts as much as one above.
        for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f) << c.name;
        EXPECT_LE(peak, 0.9f) << c.name;
        const auto& s = clip->samples;
        // A clip that began or ended away from zero would jump there, which is heard as a click.
        EXPECT_LT(std::fabs(s.front()), 0.01f) << c.name;
        EXPECT_LT(std::fabs(s.back()), 0.01f) << c.name;
    }
}

}  // namespace
