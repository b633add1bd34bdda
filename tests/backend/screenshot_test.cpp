// Runs with SDL_VIDEODRIVER=offscreen (set by the test command); the
// screenshot itself uses a software renderer and needs no display.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "art/art.h"
#include "backend/png_reader.h"
#include "engine/backend/sdl/sdl_app.h"
#include "support/harness.h"

namespace {
using engine::Color;
using engine::GameObject;

std::string tempPng(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("tessaline-" + name + "-" + std::to_string(::getpid()) + ".png")).string();
}

GameObject& sprite(Harness& h, const char* spriteName, engine::Vec3 pos, Color color, int order = 0) {
    GameObject& go = h.rt.createObject(spriteName);
    go.transform().localPosition = pos;
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::find(spriteName);
    sr->color = color;
    sr->sortingOrder = order;
    return go;
}

bool near(uint32_t rgba, int r, int g, int b, int tolerance = 3) {
    auto close = [&](int got, int want) { return std::abs(got - want) <= tolerance; };
    return close(int(rgba >> 24), r) && close(int((rgba >> 16) & 0xff), g) && close(int((rgba >> 8) & 0xff), b);
}

TEST(Screenshot, DrawsSpritesThroughTheCameraAtThePictureSize) {
    art::registerAll();
    Harness h;
    h.rt.camera().backgroundColor = Color::rgb255(20, 30, 40);
    sprite(h, "Dot", {0, 0, 0}, Color::rgb255(233, 76, 111));
    // A square half covered by a dot drawn later in a higher layer.
    sprite(h, "Square", {1.5f, -3, 0}, Color::rgb255(40, 171, 227));
    sprite(h, "Dot", {1.5f + 0.64f, -3, 0}, Color::rgb255(255, 172, 0), 1).transform().localScale = {0.5f, 0.5f, 1};
    GameObject& rotated = sprite(h, "Square", {-1.5f, 3, 0}, Color::white());
    rotated.transform().localEulerAngles.z = 45;

    const std::string path = tempPng("scene");
    ASSERT_TRUE(engine::sdl::renderScreenshot(h.rt, 108, 192, path));
    DecodedPng png = readPngFile(path);
    std::remove(path.c_str());
    ASSERT_TRUE(png.ok) << png.error;
    ASSERT_EQ(png.width, 108);
    ASSERT_EQ(png.height, 192);

    // 192 pixels show 10 world units: 19.2 pixels a unit, (0, 0) in the middle.
    EXPECT_TRUE(near(png.pixel(54, 96), 233, 76, 111)) << std::hex << png.pixel(54, 96);
    EXPECT_TRUE(near(png.pixel(3, 3), 20, 30, 40));  // background in a corner
    EXPECT_TRUE(near(png.pixel(54 + 27, 96 + 58), 40, 171, 227));  // square, left of the small dot
    EXPECT_TRUE(near(png.pixel(54 + 41, 96 + 58), 255, 172, 0));   // small dot on top of the square
    // The square turned by 45°: its corner now points up, beyond its unturned edge.
    const int cx = 54 - 29, cy = 96 - 58;
    EXPECT_TRUE(near(png.pixel(cx, cy - 11), 255, 255, 255));
    EXPECT_TRUE(near(png.pixel(cx + 10, cy - 10), 20, 30, 40));  // unturned corner area is empty now
    // The camera goes back to its own viewport.
    EXPECT_EQ(h.rt.camera().pixelWidth(), 540);
    EXPECT_EQ(h.rt.camera().pixelHeight(), 960);
}

TEST(Screenshot, DrawsTextWithASystemFont) {
    Harness h;
    h.rt.camera().backgroundColor = Color::white();
    auto* text = h.rt.createObject("Title").addComponent<engine::TextRenderer>();
    text->text = "TESSALINE";
    text->fontSize = 0.6f;
    text->color = Color::black();
    const std::string path = tempPng("text");
    ASSERT_TRUE(engine::sdl::renderScreenshot(h.rt, 216, 384, path));
    DecodedPng png = readPngFile(path);
    std::remove(path.c_str());
    ASSERT_TRUE(png.ok) << png.error;
    // Dark pixels only on the text's line, centred on the middle.
    int dark = 0, darkOffLine = 0, minX = 216, maxX = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 216; ++x)
            if ((png.pixel(x, y) >> 24) < 100) {
                ++dark;
                if (std::abs(y - 192) > 24) ++darkOffLine;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    EXPECT_GT(dark, 200);
    EXPECT_EQ(darkOffLine, 0);
    EXPECT_NEAR((minX + maxX) / 2.0, 108, 4);
}

TEST(Screenshot, FailsOnABadSizeOrPath) {
    Harness h;
    EXPECT_FALSE(engine::sdl::renderScreenshot(h.rt, 0, 10, tempPng("zero")));
    EXPECT_FALSE(engine::sdl::renderScreenshot(h.rt, 10, 10, "/nonexistent-dir/shot.png"));
    EXPECT_TRUE(h.log.containsSubstring("Screenshot: cannot write /nonexistent-dir/shot.png"));
}

}  // namespace
