// The window draws a frame only when what reaches the screen changed: each
// kind of change draws, changes below what can be seen (a fraction of a
// pixel, a fraction of a colour step) wait. Drawn with SDL's software
// renderer into a surface; needs no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "art/art.h"
#include "engine/backend/sdl/scene_renderer.h"
#include "support/harness.h"

namespace {
using engine::Color;

// Applies one change at a time to a small scene and asks the renderer whether it drew. The
// expected answers depend on what was last drawn, so the order of the steps matters.
TEST(SceneRedraw, OnlyAVisibleChangeDrawsAFrame) {
    art::registerAll();
    Harness h;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    h.rt.camera().setViewport(108, 192);
    // Read after setViewport, since the scale follows the viewport: 192 pixels over 10 units make
    // one pixel about 0.052 units.
    const float pixel = 1 / h.rt.camera().pixelsPerUnit();

    engine::GameObject& dot = h.rt.createObject("Dot");
    auto* sr = dot.addComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::find("Dot");
    sr->color = Color::rgb255(100, 100, 100);
    engine::GameObject& label = h.rt.createObject("Label");
    label.transform().localPosition = {0, -2, 0};
    auto* text = label.addComponent<engine::TextRenderer>();
    text->text = "Level 1";
    h.frames(1);

    {
        // Lives in its own block so that it is gone before the SDL renderer it was given is
        // destroyed below.
        engine::sdl::SceneRenderer scene(renderer);
        EXPECT_TRUE(scene.drawIfChanged(h.rt, false)) << "the first frame";
        struct Case {
            const char* change;
            std::function<void()> apply;
            // Whether the first drawIfChanged after the change should draw.
            bool draws;
        };
        // Changes pile up from case to case and are never undone. The tenth of a pixel that waits
        // is still there when the full pixel is added, so that case draws at 1.1 pixels from the
        // last drawn place. Once sr is disabled it stays so, and later cases rest on the label and
        // the camera.
        const Case cases[] = {
            {"nothing", [] {}, false},
            {"a tenth of a pixel's move", [&] { dot.transform().localPosition.x += 0.1f * pixel; }, false},
            {"a pixel's move", [&] { dot.transform().localPosition.x += pixel; }, true},
            {"a tenth of a colour step", [&] { sr->color.r += 0.1f / 255; }, false},
            {"two colour steps", [&] { sr->color.r += 2.f / 255; }, true},
            {"a fading alpha", [&] { sr->color.a = 0.5f; }, true},
            {"a hundredth of a degree", [&] { dot.transform().localEulerAngles.z += 0.01f; }, false},
            {"a turn of five degrees", [&] { dot.transform().localEulerAngles.z += 5; }, true},
            {"a scale", [&] { dot.transform().localScale = {1.2f, 1.2f, 1}; }, true},
            {"another sprite", [&] { sr->sprite = engine::SpriteLibrary::find("Square"); }, true},
            {"another text", [&] { text->text = "Level 2"; }, true},
            {"bold text", [&] { text->bold = true; }, true},
            {"an object switched off", [&] { label.setActive(false); }, true},
            {"and on again", [&] { label.setActive(true); }, true},
            {"a renderer disabled", [&] { sr->setEnabled(false); }, true},
            {"a new object", [&] { h.rt.createObject("Empty"); }, false},
            {"the camera's background", [&] { h.rt.camera().backgroundColor = Color::rgb255(9, 9, 9); }, true},
            {"the camera's place", [&] { h.rt.camera().position.x += 3 * pixel; }, true},
        };
        for (const Case& c : cases) {
            c.apply();
            h.frames(1);
            EXPECT_EQ(scene.drawIfChanged(h.rt, false), c.draws) << c.change;
            // A second call with nothing changed must stay idle, whether the first one drew or
            // held a small change back.
            EXPECT_FALSE(scene.drawIfChanged(h.rt, false)) << "after " << c.change << ", the same frame again";
        }
        // Small moves add up: they draw once they reach a visible step.
        int drawn = 0;
        // Twenty moves of 0.05 pixel add up to one pixel. Three to five draws mean a redraw about
        // every quarter pixel; comparing with the previous call instead of the last drawn frame
        // would give none.
        for (int i = 0; i < 20; ++i) {
            h.rt.camera().position.x += 0.05f * pixel;
            drawn += scene.drawIfChanged(h.rt, false);
        }
        EXPECT_GE(drawn, 3);
        EXPECT_LE(drawn, 5);
        EXPECT_TRUE(scene.drawIfChanged(h.rt, true)) << "forced (the window was exposed)";
    }
    // The renderer goes first, as it draws into the surface.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
