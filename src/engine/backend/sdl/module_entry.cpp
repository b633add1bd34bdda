// The SDL backend's table of entry points, installed directly by programs
// that link the backend in; the window module exports it (module_export.cpp).
#include "engine/backend/sdl/module_entry.h"

#include "engine/backend/sdl/png_file.h"

namespace engine::sdl {

const window_module::Entry* linkedEntry() {
    static const window_module::Entry entry{&runWindow, &renderScreenshot, &askAboutStore, &showStartProblem,
                                                 &writePngFile};
    return &entry;
}

}  // namespace engine::sdl
