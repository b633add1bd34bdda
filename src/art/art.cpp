/*
 * Registers the sprite groups and then the sounds once per process, with concurrent callers
 * waiting until the first finishes.
 */
#include "art/art.h"

#include <mutex>

#include "art/sounds.h"
#include "art/sprites.h"

namespace art {

void registerAll() {
    static std::once_flag once;
    std::call_once(once, [] {
        registerBoardSprites();
        registerIcons();
        registerDotShapes();
        registerDiscSprites();
        registerHaloSprites();
        registerBannerIcons();
        registerSounds();
    });
}

}  // namespace art
