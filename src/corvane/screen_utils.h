#pragma once
#include "engine/math.h"

// Screen geometry of the game in world units.
class ScreenUtils {
public:
    enum class ScreenLocation { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

    // Width and height of the visible world, each rounded to a whole unit
    // (halves to even: 10.5 gives 10, 11.5 gives 12).
    static engine::Vec2 getScreenSize();
    static engine::Vec2 getScreenCenter();
    // World point of a screen corner; an unknown location gives (0, 0).
    static engine::Vec2 getScreenExtremePoint(ScreenLocation screenPoint);
};
