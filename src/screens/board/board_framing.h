#pragma once
#include "engine/runtime.h"

// Frames the camera on a board screen: the view always shows the whole
// board with a side margin, clear of the top bar above it and the hint button
// below it, by widening the camera's design area (never below the 9:16 play
// area) when a board needs more room than the play area gives. The play
// area is restored when the screen is left.
class BoardFraming : public engine::Component {
public:
    // Width and height of the area that fits a board of `rows` x `columns`
    // cells with its margin and the bars; at least 5.625 x 10.
    static engine::Vec2 designArea(int rows, int columns);
    // Sets the camera's design area for that board.
    static void frame(engine::Runtime& rt, int rows, int columns);

    // Frames the board the builder laid out (it runs after the builder's entry step).
    void Start() override;
    void OnDestroy() override;
};
