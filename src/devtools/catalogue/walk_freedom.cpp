/*
 * Scores a walk by indexing its cells by position and then scanning the board for 2 x 2 patterns,
 * spare neighbours of the last cell and empty lines. The walk must not be empty, since its last
 * cell is read unconditionally.
 */
#include "devtools/catalogue/walk_freedom.h"

#include <cstdlib>

namespace devtools {

int walkFreedom(const std::vector<int>& walk, int rows, int columns) {
    std::vector<int> position(rows * columns, -1);
    for (int i = 0; i < static_cast<int>(walk.size()); ++i) position[walk[i]] = i;
    auto open = [&](int cell) { return position[cell] >= 0; };
    // Only meaningful for open cells: a blocked cell's -1 would look adjacent to position 0, so
    // the squares are checked for openness first.
    auto joined = [&](int a, int b) { return std::abs(position[a] - position[b]) == 1; };
    auto forward = [&](int a, int b) { return position[b] > position[a]; };

    int freedom = 0;
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const int a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
            const bool allOpen = open(a) && open(b) && open(d) && open(e);
            if (!allOpen) {
                if (!open(a) && !open(b) && !open(d) && !open(e)) ++freedom;
                continue;
            }
            // Equal directions matter: in a 3 x 3 box 0 1 2 5 8 7 6 3 4 trades 0-1 and 3-4 for 0-3
            // and 1-4, giving 0 3 6 7 8 5 2 1 4. With opposite directions the trade would cut off
            // a closed loop.
            if (joined(a, b) && joined(d, e) && forward(a, b) == forward(d, e)) ++freedom;
            if (joined(a, d) && joined(b, e) && forward(a, d) == forward(b, e)) ++freedom;
        }
    }

    const int end = walk.back(), r = end / columns, c = end % columns;
    int ways = 0;
    if (r > 0 && open(end - columns)) ++ways;
    if (r + 1 < rows && open(end + columns)) ++ways;
    if (c > 0 && open(end - 1)) ++ways;
    if (c + 1 < columns && open(end + 1)) ++ways;
    // One of the ways is the predecessor; a single-cell walk has none, which the test keeps from
    // scoring -1.
    if (ways > 1) freedom += ways - 1;

    for (int row = 0; row < rows; ++row) {
        bool anyOpen = false;
        for (int col = 0; col < columns; ++col) anyOpen |= open(row * columns + col);
        if (!anyOpen) freedom += 4;
    }
    for (int col = 0; col < columns; ++col) {
        bool anyOpen = false;
        for (int row = 0; row < rows; ++row) anyOpen |= open(row * columns + col);
        if (!anyOpen) freedom += 4;
    }
    return freedom;
}

}  // namespace devtools
