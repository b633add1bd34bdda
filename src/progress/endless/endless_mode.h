#pragma once

namespace engine { class Runtime; }

// The endless loop: a board completed on "DotInfinity" draws a new random
// level and enters the screen again; nothing of the journey is stored.
namespace endless {

// Draws the next random level into the progress store.
void saveRandomLevel(engine::Runtime& rt);
// After the completion check of a "DotInfinity" board: win sound already
// played by the board; draw and re-enter.
void continueStreak(engine::Runtime& rt);

}  // namespace endless
