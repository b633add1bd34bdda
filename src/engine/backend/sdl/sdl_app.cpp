/*
 * Defines both entry points as plain failures: runWindow prints a hint and returns 1,
 * renderScreenshot returns false.
 */
#include "engine/backend/sdl/sdl_app.h"

#include <cstdio>

namespace engine::sdl {

int runWindow(Runtime&, const WindowOptions&) {
    std::fprintf(stderr, "tessaline: the window backend is not available yet; run with --headless\n");
    return 1;
}

bool renderScreenshot(Runtime&, int, int, const std::string&) { return false; }

}  // namespace engine::sdl
