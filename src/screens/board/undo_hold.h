#pragma once
#include "engine/runtime.h"

// On the board's undo button: a tap takes one piece back (the dispatch does
// that on the press); holding the button down for kHoldSeconds takes the
// path back to its start piece.
class UndoHold : public engine::Component {
public:
    static constexpr float kHoldSeconds = 0.6f;

    void Update() override;

private:
    bool pointerOnButton() const;
    bool holding_ = false;
    bool cleared_ = false;
    double pressedAt_ = 0;
};
