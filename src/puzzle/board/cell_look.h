#pragma once
#include "theme/night_aware.h"

// Colours a board tile for the current mode: open cells in the open-cell
// grey of the mode, squares in their own painted colours (white tint), the
// star that replaces a square in the squares' colour of the mode.
class CellLook : public NightAware {
public:
    void applyNight(bool nightMode) override;
};
