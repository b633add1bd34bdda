/*
 * Turns a square 90 degrees about z with a cubic ease-out, reusing one component per square.
 */
#include "puzzle/board/square_spin.h"

namespace square_spin {

void QuarterTurn::begin() {
    // A turn still running jumps to its end first, so quick repeats cannot leave the square at an
    // odd angle.
    if (turning_) transform().localEulerAngles.z = to_;
    from_ = transform().localEulerAngles.z;
    to_ = from_ + 90;
    elapsed_ = 0;
    turning_ = true;
}

void QuarterTurn::Update() {
    if (!turning_) return;
    elapsed_ += runtime().deltaTime();
    float t = engine::clamp01(elapsed_ / duration);
    float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    transform().localEulerAngles.z = engine::lerp(from_, to_, eased);
    if (t >= 1) {
        turning_ = false;
        // A turn from 270 ends at 360 and is stored as 0, so angles do not grow with each turn.
        transform().localEulerAngles.z = to_ >= 360 ? to_ - 360 : to_;
    }
}

void quarterTurn(engine::GameObject& square) {
    auto* turn = square.getComponent<QuarterTurn>();
    if (!turn) turn = square.addComponent<QuarterTurn>();
    turn->begin();
}

}  // namespace square_spin
