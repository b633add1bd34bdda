#pragma once

// Registration of each family of the game's sprites (see art.h).
namespace art {
void registerBoardSprites();
void registerIcons();
void registerDotShapes();
}  // namespace art
