#include "puzzle/search/path_pruning.h"

#include "puzzle/search/articulation_chain.h"
#include "puzzle/search/degree_matching.h"

namespace puzzle {

namespace {

// How often, in cells still to cover, the matching check runs. Over the
// catalogue every sixth state costs about as much time as it saves, while
// the slowest levels need several times fewer states.
constexpr int kMatchingInterval = 6;

// The cells of `region` that can be reached from `seed` without leaving it.
BoardBits floodFill(BoardBits seed, const BoardBits& region) {
    BoardBits reached = seed & region;
    for (;;) {
        BoardBits grown = (reached | reached.spread()) & region;
        if (grown == reached) return reached;
        reached = grown;
    }
}

}  // namespace

bool mayComplete(const SearchBoard& board, int head, const BoardBits& unvisited,
                 const PruningChecks& checks) {
    const int remaining = unvisited.count();
    if (board.neighbours(head, unvisited).none()) return false;

    // The walk still to come is head, then `remaining` cells whose colours
    // alternate, so its last cell has the head's colour exactly when
    // `remaining` is even.
    const bool headEven = board.isEven(head);
    const bool endEven = (remaining % 2 == 0) ? headEven : !headEven;
    if (checks.parity) {
        const int sameAsHead = (unvisited & (headEven ? board.evenCells() : ~board.evenCells())).count();
        const int difference = (remaining - sameAsHead) - sameAsHead;
        if (difference != 0 && difference != 1) return false;
    }

    BoardBits deadEnd;
    if (checks.deadEnds) {
        // Every cell still to visit is entered and left again, except the
        // last one, which is only entered: a cell with fewer than two ways in
        // must be that last cell.
        const BoardBits live = unvisited | BoardBits::single(head);
        const BoardBits right = live.shiftDown(1), left = live.shiftUp(1);
        const BoardBits below = live.shiftDown(BoardBits::kStride), above = live.shiftUp(BoardBits::kStride);
        const BoardBits atLeastOne = right | left | below | above;
        const BoardBits atLeastTwo = (right & left) | ((right | left) & (below | above)) | (below & above);
        if ((unvisited & ~atLeastOne).any()) return false;
        deadEnd = unvisited & ~atLeastTwo;
        const int deadEnds = deadEnd.count();
        if (deadEnds > 1) return false;
        if (deadEnds == 1) {
            const int last = deadEnd.lowest();
            if (checks.parity && board.isEven(last) != endEven) return false;
            // Its only way in is the head: it would have to be next and last.
            if (remaining > 1 && board.neighbours(last, unvisited).none()) return false;
        }
    }

    // The chain check walks the whole region and so also sees a split one.
    if (checks.articulation && remaining > 2) {
        if (!articulationChainFits(board, head, unvisited, endEven)) return false;
    } else if (checks.connectivity) {
        const BoardBits seed = deadEnd.any() ? deadEnd : BoardBits::single(unvisited.lowest());
        if (!(floodFill(seed, unvisited) == unvisited)) return false;
    }
    // The most expensive check, so only on every few levels of the search: a
    // state it would reject still fails within a few moves further down.
    if (checks.matching && remaining > 2 && remaining % kMatchingInterval == 0)
        return degreeMatchingFits(board, head, unvisited, endEven);
    return true;
}

}  // namespace puzzle
