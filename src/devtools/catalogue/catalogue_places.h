#pragma once
#include <optional>
#include <vector>

#include "devtools/catalogue/catalogue_shape.h"

// Which blocked counts the generator gives each place of a world, and the
// runs of equal board shapes the places fall into. The shapes themselves
// are the catalogue's (catalogue_shape.h); making the levels is left to the
// generator.

namespace devtools {

// First level index of the run of equal board shapes that holds levelIndex.
int segmentStart(int world, int levelIndex);
// Whether the place is the last of its run.
bool lastOfSegment(int world, int slot);
// The first index of each run of a world, ascending.
std::vector<int> runStartsOf(int world);

// Boards with few blocked cells keep thousands of covering paths whatever
// the walk, so in worlds 6 and 7 the places take the upper part of their
// shape's blocked range: from a quarter of the way up in world 6, from
// half way in world 7.
int lowestRegularBlocked(int world, const SlotShape& shape);

// Where the places skip the low end, the world must still span the range
// ends of its shapes that are its own (fewest blocked cells, most open
// cells): the last place of such a shape takes its fewest blocked cells.
// Nothing for other places. (The most blocked cells come round with every
// place's own count, which its alternatives and redraws keep.)
std::optional<int> rangeEndFor(int world, int slot);

}  // namespace devtools
