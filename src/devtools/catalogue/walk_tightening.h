#pragma once
#include <vector>

#include "devtools/catalogue/random_source.h"

// The generator's step that places blocked cells on purpose: the cells a
// walk leaves out are the level's blocked cells, so moving the walk moves
// them. This step moves them to trap the path's end in a dead end, to force
// corridors (open cells whose only open neighbours are their path steps) and
// to split open areas whose switches give other covering paths. Counting the
// paths is left to the caller.

namespace devtools {

// How loosely the level of `walk` is held: spareEdges (edges between open
// cells the walk does not use: fewer where blocked cells stand apart and
// split open areas, none along a forced corridor) plus walkFreedom (which
// counts the end's open neighbours besides its predecessor, so a dead-end
// trap at the end scores lowest) and walkSwitches (rings that trade into
// another covering path). Lower is tighter; 0 means a pure corridor.
int walkLooseness(const std::vector<int>& walk, int rows, int columns);

// Tries `steps` random walk moves (those of shuffleWalk, which keep the
// walk's length) and keeps the tightest walk met. Early on a move that makes
// the walk looser is sometimes kept too, less often the looser it makes it
// and the later it comes (simulated annealing), so the walk leaves local
// minima that a plain descent stays in. Returns the looseness of the result.
int tightenWalk(std::vector<int>& walk, int rows, int columns, int steps, RandomSource& random);

}  // namespace devtools
