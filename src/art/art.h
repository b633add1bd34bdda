#pragma once
#include <string>

#include "engine/math.h"

// The game's pictures and sounds, made in code: procedural sprites (board
// pieces, panels, icons, the 60 dot-studio shapes) and synthesized clips.
namespace art {

// Registers every sprite with engine::SpriteLibrary and every clip with
// engine::AudioLibrary. Idempotent and cheap after the first call; sprites
// are painted later, by the backend, at the size they are drawn.
void registerAll();

// Name of dot-studio shape `index` (0 … 59): "DotShape_" and two digits.
std::string dotShapeName(int index);

constexpr int kDotShapeCount = 60;

// The colours a dot shape is painted in: its style's palette colour (channels
// above 1 clipped) and the rim that parts it from the backgrounds.
engine::Color dotShapeFill(int index);
engine::Color dotShapeRim(int index);

}  // namespace art
