#pragma once
#include <vector>

namespace devtools {

// The number of other covering paths (same start, same cells) one switch
// away from `walk` round the border of a 2 x 3 block (either way up): the
// border's edges alternate between the walk's and others, and
// trading the walk's for the others still leaves one path through every
// cell. These are the next local signs of freedom after the 2 x 2 squares
// walkFreedom counts; large open boards are full of them.
int walkSwitches(const std::vector<int>& walk, int rows, int columns);

}  // namespace devtools
