#pragma once
#include "engine/runtime.h"

// A soft pulsing glow behind the head of the player's line, in the colour of
// the pieces, so the end the next step grows from stands out from every
// other dot (after a cut-back too). A separate overlay object: it only reads
// where the board controller's last piece is, and leaves the pieces' own
// look alone. Hidden while there is no line and once the board is won.
class HeadMarker : public engine::Component {
public:
    // Width of the glow in pieces, its pulse around it, and the pulse's period.
    static constexpr float kScale = 2.4f;
    static constexpr float kPulse = 0.2f;
    static constexpr float kPeriod = 1.2f;

    void Start() override;
    void Update() override;

private:
    engine::ObjectRef board_;
    engine::Color pieceColor_;
    const engine::GameObject* shownHead_ = nullptr;
};
