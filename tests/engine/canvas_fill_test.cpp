// The rounded rectangle fill, which fills the run of fully covered pixels of
// each row without a distance per pixel: every pixel is what the distance
// alone gives (the shape painted through fillSdf), over a painted background,
// opaque or not, with sharp, small and full radii, partly off the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "engine/sprite.h"

namespace {

float roundedBox(float px, float py, float x, float y, float w, float h, float r) {
    r = std::min({r, w * 0.5f, h * 0.5f});
    float qx = std::fabs(px - (x + w * 0.5f)) - (w * 0.5f - r), qy = std::fabs(py - (y + h * 0.5f)) - (h * 0.5f - r);
    return std::sqrt(std::max(qx, 0.f) * std::max(qx, 0.f) + std::max(qy, 0.f) * std::max(qy, 0.f)) +
           std::min(std::max(qx, qy), 0.f) - r;
}

TEST(CanvasFill, ARoundedRectangleIsWhatItsDistanceGivesPixelForPixel) {
    struct Case {
        float x, y, w, h, r;
        engine::Color colour;
    };
    const engine::Color opaque{0.91f, 0.3f, 0.44f, 1}, faint{0.2f, 0.6f, 0.9f, 0.45f};
    const Case cases[] = {
        {4, 4, 56, 40, 10, opaque},         {3.3f, 5.7f, 50.2f, 33.9f, 7.25f, opaque},
        {3.3f, 5.7f, 50.2f, 33.9f, 7.25f, faint}, {10, 10, 30, 30, 0, opaque},
        {10, 10, 30, 30, 1.2f, faint},      {6, 6, 20, 52, 40, opaque},
        {-12, -8, 50, 40, 9, opaque},       {30, 20, 60, 60, 14, faint},
        {20.5f, 20.5f, 2.5f, 3, 1, opaque},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y << " " << k.w << "x" << k.h << " r " << k.r << " a " << k.colour.a);
        engine::Canvas fast(64, 48), reference(64, 48);
        for (engine::Canvas* c : {&fast, &reference}) {
            c->clear(engine::Color(1, 1, 1, 0.3f));
            c->fillCircle(30, 24, 12, engine::Color(0.1f, 0.1f, 0.1f, 0.8f));
        }
        fast.fillRoundedRect(k.x, k.y, k.w, k.h, k.r, k.colour);
        reference.fillSdf([&](float px, float py) { return roundedBox(px, py, k.x, k.y, k.w, k.h, k.r); }, k.colour);
        size_t differ = 0;
        for (size_t i = 0; i < fast.pixels().size(); ++i) differ += fast.pixels()[i] != reference.pixels()[i];
        EXPECT_EQ(differ, 0u);
    }
}

}  // namespace

namespace {

// Every sprite of the game, at three sizes: the fills that settle blocks by
// one distance paint exactly what asking every pixel paints (a shape whose
// distance grows faster than the point moves would differ here).
TEST(CanvasFill, EverySpritePaintsTheSamePixelsAsAskingEveryPixel) {
    art::registerAll();
    size_t compared = 0;
    for (const std::string& name : engine::SpriteLibrary::names()) {
        const engine::SpriteRef sprite = engine::SpriteLibrary::find(name);
        if (!sprite->painter) continue;
        for (float ppu : {24.f, 61.f, 150.f}) {
            SCOPED_TRACE(name + " at " + std::to_string(int(ppu)) + " px a unit");
            const int w = std::clamp(int(sprite->size.x * ppu), 3, 700), h = std::clamp(int(sprite->size.y * ppu), 3, 700);
            engine::Canvas blocks(w, h), every(w, h);
            sprite->painter(blocks);
            engine::Canvas::setAskEveryPixel(true);
            sprite->painter(every);
            engine::Canvas::setAskEveryPixel(false);
            size_t differ = 0;
            for (size_t i = 0; i < blocks.pixels().size(); ++i) differ += blocks.pixels()[i] != every.pixels()[i];
            EXPECT_EQ(differ, 0u);
            ++compared;
        }
    }
    EXPECT_GT(compared, 300u);
}

}  // namespace
