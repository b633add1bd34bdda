#pragma once
#include "engine/runtime.h"

// Colours and shapes of path pieces: the colour of each world, and the
// dot-studio styles a player can choose instead.
namespace dot_style {

engine::Color worldColor(int world);
engine::Color studioColor(int styleIndex);
// The studio's shape sprite of a style, or null when the art has none.
engine::SpriteRef studioShape(int styleIndex);

}  // namespace dot_style
