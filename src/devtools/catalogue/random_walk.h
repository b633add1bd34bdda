#pragma once
#include <vector>

#include "devtools/catalogue/random_source.h"

namespace devtools {

// A self-avoiding walk of exactly `length` cells inside a rows x columns box
// (cells row * columns + column), shuffled by `moves` random moves that keep
// its length: a backbite joins an end to a neighbouring cell of the walk and
// reverses the loop this closes; a reptation steps the end onto a free
// neighbour and drops the cell at the other end. Starts from a snake through
// the first `length` cells. 1 <= length <= rows * columns.
std::vector<int> randomWalk(int rows, int columns, int length, int moves, RandomSource& random);

// Applies `moves` more random moves to an existing walk.
void shuffleWalk(std::vector<int>& walk, int rows, int columns, int moves, RandomSource& random);

}  // namespace devtools
