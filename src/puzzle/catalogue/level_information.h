#pragma once
#include <span>
#include <vector>

// One path-puzzle level as the catalogue hands it out: board size, start
// cell and blocked cells in the order of the level text.
class LevelInformation {
public:
    int levelNum = 0;
    int rowCount = 0;
    int columnCount = 0;
    std::vector<int> blockedNodes;
    int startPosition = 0;

    int GetLevelNum() const { return levelNum; }
    int GetNumOfRows() const { return rowCount; }
    int GetNumOfColumns() const { return columnCount; }
    int GetStartingPosition() const { return startPosition; }
    int GetBlockedArraySize() const { return static_cast<int>(blockedNodes.size()); }
    // Copies the blocked cells, in order, into the first entries of arr.
    // Throws engine::IndexOutOfRangeException when arr is too short.
    void CopyArray(std::span<int> arr) const;
};
