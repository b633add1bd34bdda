#pragma once
#include "engine/runtime.h"

// The step back of each screen, taken by the back key and by the "Up"
// button alike: on a board it opens or closes the pause menu, elsewhere it
// closes an open popup or enters the screen before. Reading the key is left
// to the input manager, the button to the button actions.
namespace back_step {

void stepBack(engine::Runtime& rt);

}  // namespace back_step
