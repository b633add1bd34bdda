#include "screens/board/undo_hold.h"

#include "puzzle/board/brain_of_game.h"

bool UndoHold::pointerOnButton() const {
    engine::Runtime& rt = runtime();
    engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(rt.input().pointerPosition()));
    return hit && hit.object == &gameObject();
}

void UndoHold::Update() {
    const engine::Input& input = runtime().input();
    if (input.pointerPressedThisFrame() && pointerOnButton()) {
        holding_ = true;
        cleared_ = false;
        pressedAt_ = runtime().time();
        return;
    }
    if (!holding_) return;
    // Lifting the finger or sliding off the button ends the hold.
    if (!input.pointerHeld() || !pointerOnButton()) {
        holding_ = false;
        return;
    }
    if (!cleared_ && runtime().time() - pressedAt_ >= kHoldSeconds) {
        cleared_ = true;
        // The press took one piece back; the clear completes that same take-back.
        if (BrainOfGame* brain = BrainOfGame::find()) brain->ClearToStart(true);
    }
}
