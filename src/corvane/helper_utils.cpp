/*
 * Finds the first cell of a square-celled grid and forwards number formatting to FormatExtensions.
 * Without a given centre, the grid is placed around ScreenUtils::getScreenCenter.
 */
#include "corvane/helper_utils.h"

#include "corvane/extensions/format_extensions.h"
#include "corvane/screen_utils.h"

engine::Vec2 HelperUtils::getGridTopLeftPosition(int rowCount, int columnCount, float size, float gap) {
    return getGridTopLeftPosition(ScreenUtils::getScreenCenter(), rowCount, columnCount, size, gap);
}

engine::Vec2 HelperUtils::getGridTopLeftPosition(engine::Vec2 center, int rowCount, int columnCount, float size,
                                                 float gap) {
    float a = size + gap;
    float h = 0.5f * size + 0.5f * gap;
    // This is the centre of the top left cell, not its corner. Size 1 and gap 1 give a = 2 and h =
    // 1, so four columns around 0 start at -2 - 1 = -3.
    float x = center.x - a * float(columnCount / 2 - 1) - (columnCount % 2 != 0 ? a : h);
    float y = center.y + a * float(rowCount / 2 - 1) + (rowCount % 2 != 0 ? a : h);
    return {x, y};
}

std::string HelperUtils::getFormattedTime(float timeInSec) {
    return Corvane::Extensions::FormatExtensions::getFormattedTime(timeInSec);
}

std::string HelperUtils::getNormalizedInteger(int num, int requiredNumOfDigits) {
    return Corvane::Extensions::FormatExtensions::getNormalizedInteger(num, requiredNumOfDigits);
}
