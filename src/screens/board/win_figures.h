#pragma once
#include "engine/runtime.h"

// The figures band of the level-completed sheet: the time the level took and
// the moves made (the undos among them counted on a line of their own under
// the figure), each over the player's best for the level, and "New best!"
// in gold where one fell. It builds its texts under the sheet's card and
// fills them from the board's tally when the sheet first ticks; the tally
// decides and stores the bests.
class WinFigures : public engine::Component {
public:
    // Height the band takes on the sheet, between the title and the buttons.
    static constexpr float kBandHeight = 1.6f;

    // Adds the band to `card`, its top `top` below the card's centre line.
    static WinFigures& build(engine::GameObject& card, float top);

    void Start() override;
};
