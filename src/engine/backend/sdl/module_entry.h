#pragma once
#include "engine/backend/window_module.h"

// The SDL backend's entry table, for programs that link the backend in.
namespace engine::sdl {
const window_module::Entry* linkedEntry();
}
