#pragma once
#include <vector>

namespace devtools {

// How freely a level built from `walk` (its cells open, every other cell of
// the box blocked, start on walk.front()) can be solved another way, by
// cheap local signs, plus penalties for layouts that waste the board:
//  - every unit square whose two opposite sides the walk runs along in the
//    same direction: swapping them for the other two sides is another
//    covering path;
//  - every neighbour of the walk's last cell besides its predecessor: the
//    end can bite back there and give another covering path;
//  - every blocked 2 x 2 square and every row or column blocked end to end.
// 0 means none of these signs is present.
int walkFreedom(const std::vector<int>& walk, int rows, int columns);

}  // namespace devtools
