/*
 * Passes links and clipboard text first to the base class, then to SDL. SDL failures are logged as
 * warnings; openUrl also reports them by returning false.
 */
#include "engine/backend/sdl/sdl_platform.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::sdl {

bool SdlPlatform::openUrl(const std::string& url) {
    Platform::openUrl(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::warning("Could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SdlPlatform::setClipboard(const std::string& text) {
    Platform::setClipboard(text);
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::warning(std::string("Clipboard not set: ") + SDL_GetError());
}

}  // namespace engine::sdl
