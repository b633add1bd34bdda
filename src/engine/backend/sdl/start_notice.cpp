// The window's word to the player when the game cannot start at all (its
// data folder is in use or cannot be used): a plain dialog with the reason.
// Deciding what to say is left to the caller.
#include <SDL.h>

#include "engine/backend/sdl/sdl_app.h"

namespace engine::sdl {

bool showStartProblem(const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tessaline cannot start", message.c_str(), nullptr) == 0;
}

}  // namespace engine::sdl
