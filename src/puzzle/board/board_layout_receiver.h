#pragma once
#include <vector>

#include "engine/math.h"

class TileInfo;

// What the board builder and its tiles hand over while a board is laid out:
// each cell's neighbours, the cell centres and states, each tile's open
// links. The board controller receives them; the builder and the tiles know
// only this, so the rules call the builder and never the other way round.
class BoardLayoutReceiver {
public:
    virtual ~BoardLayoutReceiver() = default;

    // Neighbours of a cell in the order top, bottom, left, right (-1 none).
    virtual void FillNeighbourArray(int index, int top, int bottom, int left, int right) = 0;
    // Cell centres and cell states, [row][column].
    virtual void CopyArray(const std::vector<std::vector<engine::Vec3>>& positions) = 0;
    virtual void CopyArray(const std::vector<std::vector<int>>& states) = 0;
    // Links an open tile to its open neighbours in the board's graph.
    virtual void FillGraph(const TileInfo& tile) = 0;
};
