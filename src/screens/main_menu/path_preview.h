#pragma once
#include "engine/math.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

// A small picture of the game for the menu's spare space on tall windows: a
// 4 x 2 board with open cells, one square and a path drawn part of the way,
// so a first-time player sees what the pieces look like. `cell` is the cell
// pitch in world units.
engine::GameObject& buildPathPreview(engine::Runtime& rt, engine::GameObject* parent, engine::Vec3 centre, float cell);
