#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/catalogue/level_information.h"

// The built-in path-puzzle levels: 8 worlds of 160 level texts each, read
// once from the content compiled into the program.
class LevelPool {
public:
    static constexpr int WORLD_COUNT = 8;
    static constexpr int LEVELS_PER_WORLD = 160;

    // Level levelIndex (0 … 159) of world (0 … 7), with levelNum = levelIndex.
    // A world outside 0 … 7 or an index above 159 parses the empty text and
    // throws engine::FormatException; a negative index throws
    // engine::IndexOutOfRangeException.
    static LevelInformation getLevel(int world, int levelIndex);

    // Reads "rows,columns,start[,blocked…]" and logs "LevelData: " + text.
    // levelNum is left 0. Throws engine::FormatException for fewer than three
    // numbers, an empty piece or a character other than a digit.
    static LevelInformation parseLevel(std::string_view levelDataStr);

    // The level texts of one world, in level order.
    static const std::vector<std::string>& levelTable(int world);
    static const std::vector<std::string>& world0Level() { return levelTable(0); }
    static const std::vector<std::string>& world1Level() { return levelTable(1); }
    static const std::vector<std::string>& world2Level() { return levelTable(2); }
    static const std::vector<std::string>& world3Level() { return levelTable(3); }
    static const std::vector<std::string>& world4Level() { return levelTable(4); }
    static const std::vector<std::string>& world5Level() { return levelTable(5); }
    static const std::vector<std::string>& world6Level() { return levelTable(6); }
    static const std::vector<std::string>& world7Level() { return levelTable(7); }
};
