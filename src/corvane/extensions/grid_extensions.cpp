/*
 * Computes where a grid cell's centre lies and how far a grid must shrink to fit given bounds. Row
 * 0 is at the top and column 0 at the left. The two parts read the gap differently: positions add
 * it to the item size, while the scale takes it as a fraction of that size.
 */
#include "corvane/extensions/grid_extensions.h"

#include <algorithm>

#include "corvane/extensions/screen_extensions.h"

namespace Corvane::Extensions {

engine::Vec3 GridExtensions::getPositionInGrid(int pRowIndex, int pColumnIndex, int pGridRowCount,
                                               int pGridColumnCount, engine::Vec2 pItemSize,
                                               engine::Vec2 pGapBetweenItem) {
    return getPositionInGrid(pRowIndex, pColumnIndex, pGridRowCount, pGridColumnCount, {0, 0, 0}, pItemSize,
                             pGapBetweenItem);
}

engine::Vec3 GridExtensions::getPositionInGrid(int row, int column, int rowCount, int columnCount,
                                               engine::Vec3 gridCenter, engine::Vec2 itemSize,
                                               engine::Vec2 gapPercent) {
    engine::Vec2 s = itemSize + gapPercent;
    int cells = rowCount * columnCount;
    // A cell inside the grid gives page 0, and so does a grid without cells, which avoids dividing
    // by zero. The screen is measured only for a later page, and that call also updates
    // ScreenExtensions::screenSize.
    int page = cells == 0 ? 0 : (row * column) / cells;
    float pageWidth = page == 0 ? 0.f : ScreenExtensions::getScreenSize().x;
    // Integer halving needs a separate last step for odd and even counts. With pitch 2, four
    // columns start at -2 - 1 = -3 and three start at 0 - 2 = -2, so both are centred.
    float x = gridCenter.x - s.x * float(columnCount / 2 - 1) - (columnCount % 2 != 0 ? s.x : 0.5f * s.x) +
              s.x * float(column) + float(page) * pageWidth;
    float y = gridCenter.y + s.y * float(rowCount / 2 - 1) + (rowCount % 2 != 0 ? s.y : 0.5f * s.y) -
              s.y * float(row);
    return {x, y, gridCenter.z};
}

float GridExtensions::getNormalizedScale(int pGridRowCount, int pGridColumnCount, engine::Vec2 pItemSize,
                                         engine::Vec2 pGapBetweenItemPercent, engine::Vec2 pGridBounds) {
    engine::Vec2 pitch{pItemSize.x * (1 + pGapBetweenItemPercent.x), pItemSize.y * (1 + pGapBetweenItemPercent.y)};
    float sx = 1, sy = 1;
    // Four columns of width 1 with gap 0.25 take 5 units; bounds of 4 give 4 / 4 / 1.25 = 0.8.
    if (float(pGridColumnCount) * pitch.x > pGridBounds.x) sx = pGridBounds.x / float(pGridColumnCount) / pitch.x;
    if (float(pGridRowCount) * pitch.y > pGridBounds.y) sy = pGridBounds.y / float(pGridRowCount) / pitch.y;
    return std::min(sx, sy);
}

}  // namespace Corvane::Extensions
