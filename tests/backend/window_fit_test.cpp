// The default window size on small displays: the same shape, smaller, with
// room for the title bar; untouched where it fits; never below the smallest
// window.
#include <gtest/gtest.h>

#include "engine/backend/sdl/window_fit.h"

namespace {

using engine::sdl::fitWindowToDisplay;
using engine::sdl::WindowSize;

TEST(WindowFit, TheDefaultWindowShrinksToTheDisplayKeepingItsShape) {
    struct Case {
        const char* display;
        WindowSize usable, expected;
    };
    const WindowSize wanted{540, 960}, smallest{240, 320};
    const Case cases[] = {
        {"full HD", {1920, 1040}, {540, 960}},
        {"exactly room", {556, 1008}, {540, 960}},
        {"laptop 1366 x 768 with a panel", {1366, 740}, {389, 692}},
        {"800 x 600", {800, 600}, {311, 552}},
        {"narrow and tall", {400, 1200}, {384, 683}},
        {"tiny", {200, 200}, {240, 320}},
    };
    for (const Case& c : cases) {
        const WindowSize got = fitWindowToDisplay(wanted, c.usable, smallest);
        EXPECT_EQ(got, c.expected) << c.display << ": " << got.width << " x " << got.height;
    }
    EXPECT_EQ(fitWindowToDisplay(wanted, {0, 0}, smallest), wanted) << "no display size known";
}

}  // namespace
