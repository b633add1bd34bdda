#pragma once
#include "puzzle/search/board_bits.h"
#include "puzzle/search/search_board.h"

namespace puzzle {

// Which necessary conditions a search checks before it enters a state. Every
// check only rejects states from which no covering path can be completed, so
// a search that skips rejected states still meets its paths in the same
// order; the checks differ only in cost and strength.
struct PruningChecks {
    bool parity = true;        // checkerboard colour counts fit an alternating walk
    bool deadEnds = true;      // at most one unvisited cell with a single way in
    bool connectivity = true;  // the unvisited cells form one region
    bool articulation = true;  // the region's cut cells line up into one chain
    // The cells' degrees fit a choice of edges that joins them (every few
    // states only). Off unless asked for: the catalogue generator's budgets
    // count search states, and the committed levels were made without it.
    bool matching = false;
    // Once a search has run past a few thousand states, each child is
    // entered only when a complete decision procedure (CompletionOracle)
    // finds a covering path through it; with the matching check before
    // every such question. Off in the standard set for the same reason.
    bool oracle = false;

    static PruningChecks standard() { return {}; }
    static PruningChecks all() { return {true, true, true, true, true, true}; }
    static PruningChecks none() { return {false, false, false, false, false, false}; }
};

// False when the walk that stands on `head`, with `unvisited` (not holding
// head, not empty) still to cover, can never visit every one of them.
bool mayComplete(const SearchBoard& board, int head, const BoardBits& unvisited,
                 const PruningChecks& checks);

}  // namespace puzzle
