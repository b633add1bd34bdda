#pragma once
#include <string>
#include <string_view>
#include <vector>

// One disc-demo level: grid size and the cells that hold a disc.
class LevelModel {
public:
    // Reads "rows, columns, cell, …": pieces between commas, blanks around
    // a number allowed. Throws engine::FormatException for a piece that is
    // not a decimal number, and for fewer than two pieces.
    explicit LevelModel(std::string_view levelData);

    int rowCount = 0;
    int columnCount = 0;
    std::vector<int> discIndex;  // in string order

    int getRowCount() const { return rowCount; }
    int getColumnCount() const { return columnCount; }
    const std::vector<int>& GetDiscIndex() const { return discIndex; }
    // The level as a line of the level list's program text:
    // levelInformation.Add ("rows, columns, cell, …");
    std::string getFormattedLevel() const;
};
