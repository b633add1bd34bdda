#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

constexpr int kDiscLevelCount = 200;
constexpr int kMinDiscs = 6;
constexpr int kMaxDiscs = 61;

struct GridSize {
    int rows;
    int columns;
};

// Grid size of disc level `index` (0 … 199).
GridSize discLevelSize(int index);

// The level string fixed for an index (0 … 4 and 199), or empty.
std::string_view fixedDiscLevel(int index);

// "rows, columns, cell, cell, …" with a comma and a blank between numbers.
std::string discLevelString(int rows, int columns, const std::vector<int>& cells);

// All 200 level strings: the fixed ones, and for every other index a
// connected layout of the index's size that touches every row and column,
// mirror-symmetric on about half the levels, with the disc count rising
// through the list from 6 to 61. The same seed gives the same list.
std::vector<std::string> generateDiscLevels(std::uint64_t seed);

// Problems with a list of disc level strings (sizes by index, fixed levels,
// cells ascending and on the grid, one connected group, 6 … 61 discs); empty
// when there are none.
std::vector<std::string> checkDiscLevels(const std::vector<std::string>& levels);

}  // namespace devtools
