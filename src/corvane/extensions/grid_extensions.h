#pragma once
#include "engine/math.h"

namespace Corvane::Extensions {

// Positions of items in a grid of rows and columns.
class GridExtensions {
public:
    // The grid centred on the world origin.
    static engine::Vec3 getPositionInGrid(int pRowIndex, int pColumnIndex, int pGridRowCount, int pGridColumnCount,
                                          engine::Vec2 pItemSize, engine::Vec2 pGapBetweenItem);
    // Centre of cell (row, column) of a grid centred on gridCenter, with pitch
    // itemSize + gapPercent per axis. Cells past the last one spill onto the
    // following screen-wide pages to the right.
    static engine::Vec3 getPositionInGrid(int row, int column, int rowCount, int columnCount, engine::Vec3 gridCenter,
                                          engine::Vec2 itemSize, engine::Vec2 gapPercent);
    // Uniform scale (at most 1) that fits the grid into pGridBounds.
    static float getNormalizedScale(int pGridRowCount, int pGridColumnCount, engine::Vec2 pItemSize,
                                    engine::Vec2 pGapBetweenItemPercent, engine::Vec2 pGridBounds);
};

}  // namespace Corvane::Extensions
