#pragma once
#include "engine/runtime.h"

// Keyboard play on the board screens, beside the touch input (created with
// it, once the start piece is on the board): the arrow keys and W A S D step
// the path from its head, Backspace and Ctrl+Z take one piece back, H asks for
// the hint as the hint button does; a controller's d-pad (or stick) steps,
// X takes one piece back, Y asks for the hint and Start pauses. The board
// controller applies its touch
// rules to each step. Keys wait while a popup is up, except on the tutorial,
// whose board stays in play under a step's popup.
class BoardKeyInput : public engine::Component {
public:
    void Update() override;

private:
    engine::ObjectRef board_;
};
