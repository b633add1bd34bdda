#pragma once
#include <string>

namespace engine { class Runtime; class GameObject; }

// The objects shared by the three board screens: the board object with its
// controller and builder, the top bar with the level name and its buttons,
// and the screen's entry hooks. Returns the board object.
namespace board_screen {

// Vertical room the top bar takes at the top of the play area.
constexpr float kTopBarY = 4.35f;
constexpr float kBoardOffset = 0.35f;

engine::GameObject& build(engine::Runtime& rt, const std::string& title);

// The level name shown in the top bar for the current level.
std::string levelTitle();

}  // namespace board_screen
