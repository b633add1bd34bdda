#pragma once
#include "engine/runtime.h"

// A blocked square's quarter turn, eased out over a short time.
namespace square_spin {

class QuarterTurn : public engine::Component {
public:
    float duration = 0.45f;
    void Update() override;
    void begin();

private:
    float from_ = 0, to_ = 0, elapsed_ = 0;
    bool turning_ = false;
};

// Starts (or restarts from where it is) a quarter turn of the square.
void quarterTurn(engine::GameObject& square);

}  // namespace square_spin
