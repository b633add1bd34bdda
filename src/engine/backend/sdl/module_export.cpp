// The window module's one exported name: the game opens the module and asks
// it for the backend's entry table. Built into the module only.
#include "engine/backend/sdl/module_entry.h"

extern "C" __attribute__((visibility("default"))) const engine::window_module::Entry* tessaline_window_entry() {
    return engine::sdl::linkedEntry();
}
