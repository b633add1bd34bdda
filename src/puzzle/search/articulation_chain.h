#pragma once
#include "puzzle/search/board_bits.h"
#include "puzzle/search/search_board.h"

namespace puzzle {

// A walk that starts on `head` and covers every cell of `unvisited` passes a
// cut cell of that region (a cell whose removal splits it) exactly once, so
// the region's 2-connected blocks must hang together as one chain that starts
// in head's block, and each block must be coverable between the cells where
// the walk enters and leaves it: checkerboard colour counts decide that. The
// walk ends on a cell of colour `endEven` (true: row + column even).
// False when that cannot hold.
bool articulationChainFits(const SearchBoard& board, int head, const BoardBits& unvisited, bool endEven);

}  // namespace puzzle
