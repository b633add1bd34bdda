/*
 * Turns a level's text into grid size and disc cells, and writes such a level back out as a line
 * of program text.
 */
#include "discdemo/levels/level_model.h"

#include "discdemo/levels/disc_number_list.h"
#include "engine/errors.h"

LevelModel::LevelModel(std::string_view levelData) {
    const std::vector<int> numbers = discdemo::parseDiscNumbers(levelData);
    // Rows and columns are required, cells are not: "3, 3" is a grid without discs, while "3"
    // alone throws.
    if (numbers.size() < 2) throw engine::FormatException();
    rowCount = numbers[0];
    columnCount = numbers[1];
    // "2, 3, 0, 4" gives 2 rows, 3 columns and discs in cells 0 and 4.
    discIndex.assign(numbers.begin() + 2, numbers.end());
}

// The part between the quotes can be parsed back into an equal model.
std::string LevelModel::getFormattedLevel() const {
    std::string line = "levelInformation.Add (\"" + std::to_string(rowCount) + ", " + std::to_string(columnCount);
    for (int cell : discIndex) line += ", " + std::to_string(cell);
    return line + "\");";
}
