#pragma once
#include <string>

namespace engine { class Runtime; class GameObject; }

// The objects shared by the three board screens: the board object with its
// controller and builder, the top bar with the level name and its buttons,
// and the screen's entry hooks. Returns the board object.
namespace board_screen {

// The board sits this much below the middle of the play area, leaving room
// for the bar's icon row and level name above it.
constexpr float kBoardOffset = 0.35f;
// Icons of the top bar: drawn size, touch size, and the drop from the icon
// row to the level name's row.
constexpr float kIconSize = 0.5f;
constexpr float kIconTouch = 0.72f;
constexpr float kTitleDrop = 0.56f;
// The hint button's size before SolverManager scales it to 0.4.
constexpr float kSolverSize = 1.5f;

// `storedLevel`: the board shows the progress store's current level (the
// view is framed for it from the start).
engine::GameObject& build(engine::Runtime& rt, const std::string& title, bool storedLevel = true);

// World y of the top bar's icon row: just below the top edge of the view.
float iconRowY(engine::Runtime& rt);

// The level name shown in the top bar for the current level.
std::string levelTitle();

}  // namespace board_screen
