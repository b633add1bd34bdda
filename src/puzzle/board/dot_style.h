#pragma once
#include <optional>

#include "engine/runtime.h"

// Colours and shapes of path pieces: the colour of each world, and the
// dot-studio styles a player can choose instead.
namespace dot_style {

// Number of studio styles (shape sprites and tiles).
constexpr int kStyleCount = 60;
bool isStyleIndex(int index);

// The studio style in force: the stored "DotStudioSelectedShapeIndex" while
// "IsDotStudioActivated" is not 0, or nothing. A stored index that names no
// style (an old or edited store) counts as nothing, so pieces keep the world
// colour; reportStoredStyle says so in the log.
std::optional<int> activeStyle(engine::SettingsStore& store);
// Writes one log line when a style is in force but its index names no style.
void reportStoredStyle(engine::SettingsStore& store);

engine::Color worldColor(int world);
// Colour `styleIndex` of the studio palette on the screen (DotStudioColor),
// or of the built-in table when the screen carries none.
engine::Color studioColor(int styleIndex);
// The colour the pieces of a board of `world` show: the active studio
// style's, else the world's.
engine::Color pieceColor(engine::SettingsStore& store, int world);
// The studio's shape sprite of a style, or null when the art has none.
engine::SpriteRef studioShape(int styleIndex);

}  // namespace dot_style
