#pragma once
#include <string>

// Registration of each family of the game's sprites (see art.h).
namespace art {
void registerBoardSprites();
void registerIcons();
void registerDotShapes();
void registerDiscSprites();
// Sprite of a disc pie painted in colour number `colour` (0 … 3).
std::string discPieSpriteName(int colour);
void registerHaloSprites();
void registerBannerIcons();
}  // namespace art
