#pragma once
#include "engine/runtime.h"

// Keeps a disc level inside the view: the grid stays centred on the origin
// as laid out, and when it is wider than the view or taller than the band
// between the bar row above and the button below, its container is scaled
// down to fit (again whenever the window changes shape).
class DiscBoardFit : public engine::Component {
public:
    // The row above the board and the control below it, with the distance
    // from each one's centre to its edge facing the board.
    engine::ObjectRef above;
    float aboveDepth = 0;
    engine::ObjectRef below;
    float belowHeight = 0;

    static constexpr float MARGIN = 0.24f;

    // Scale that fits a grid of `width` x `height` units between the limits
    // and the view's sides (at most 1).
    static float fitScale(float width, float height, float viewWidth, float topLimit, float bottomLimit);

    void Update() override;
};
