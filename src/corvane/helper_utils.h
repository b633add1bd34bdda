#pragma once
#include <string>

#include "engine/math.h"

// Grid and time helpers of the game.
class HelperUtils {
public:
    // Centre of the top-left cell of a grid of square cells centred on the screen.
    static engine::Vec2 getGridTopLeftPosition(int rowCount, int columnCount, float size, float gap);
    static engine::Vec2 getGridTopLeftPosition(engine::Vec2 center, int rowCount, int columnCount, float size,
                                               float gap);
    static std::string getFormattedTime(float timeInSec);
    static std::string getNormalizedInteger(int num, int requiredNumOfDigits);
};
