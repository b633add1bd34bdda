#pragma once
#include "puzzle/search/board_bits.h"
#include "puzzle/search/search_board.h"

namespace puzzle {

// The walk still to come from `head` over every cell of `unvisited` uses
// each cell's edges to its neighbours a fixed number of times: the head one,
// the last cell one, every other cell two. Its edges all join a cell of one
// checkerboard colour to one of the other, and the last cell has colour
// `endEven` (true: row + column even), so on the other colour every cell's
// whole degree is used. The test looks for such a choice of edges: every
// cell of the other colour gets exactly its degree (head 1, others 2), every
// cell of the last cell's colour at most its degree, the head exactly one.
// When none exists no walk does. When one exists, an edge that lies in no
// such choice can carry no walk either; without those edges the cells must
// still hang together, as the walk would join them.
// False when either condition fails.
bool degreeMatchingFits(const SearchBoard& board, int head, const BoardBits& unvisited, bool endEven);

}  // namespace puzzle
