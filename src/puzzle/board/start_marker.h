#pragma once
#include "theme/night_aware.h"

// A ring round the start cell of the board, in the colour of the path's
// pieces, so a first-time player sees at a glance where the path begins
// (before the first piece lands and after it). It only reads the board
// controller's start cell and cell centres; it is hidden when the screen
// has no board.
class StartMarker : public NightAware {
public:
    // The ring's width in pieces.
    static constexpr float kRingScale = 1.5f;

    void Start() override;
    void applyNight(bool nightMode) override;

private:
    engine::Color pieceColor_;
};
