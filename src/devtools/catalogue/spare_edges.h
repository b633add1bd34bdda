#pragma once
#include <vector>

// A measure of how many other ways a walk's level leaves open: the edges
// between its open cells that the walk does not use. Local signs of
// particular other paths are walk_freedom.h's and walk_switches.h's.

namespace devtools {

// Edges between two open cells (the walk's cells; every other cell of the
// rows x columns box is blocked) that are not steps of the walk. 0 means
// every open cell's neighbours are its steps: a pure corridor.
int spareEdges(const std::vector<int>& walk, int rows, int columns);

}  // namespace devtools
