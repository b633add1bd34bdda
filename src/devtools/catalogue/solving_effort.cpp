// The dead-end counting search behind solvingEffort: bit sets of the board
// (puzzle/search's packed cells) keep each state's checks to a few words.
#include "devtools/catalogue/solving_effort.h"

#include <algorithm>
#include <cmath>

#include "devtools/catalogue/random_source.h"
#include "puzzle/search/search_board.h"

namespace devtools {

namespace {

using puzzle::BoardBits;

BoardBits floodFill(BoardBits seed, const BoardBits& region) {
    BoardBits reached = seed & region;
    for (;;) {
        const BoardBits grown = (reached | reached.spread()) & region;
        if (grown == reached) return reached;
        reached = grown;
    }
}

class DeadEndSearch {
public:
    DeadEndSearch(const puzzle::SearchBoard& board, std::uint64_t tieSeed, std::uint64_t cap)
        : board_(board), random_(RandomSource::derive(tieSeed, 0x5eed)), cap_(cap) {}

    std::uint64_t run() {
        BoardBits unvisited = board_.open();
        unvisited.reset(board_.startBit());
        if (!explore(board_.startBit(), unvisited)) return cap_;
        return std::min(deadEnds_, cap_);
    }

private:
    // Whether the state (head, unvisited) shows none of the give-up signs.
    bool looksOpen(int head, const BoardBits& unvisited) const {
        const int remaining = unvisited.count();
        if (remaining == 0) return true;
        if (board_.neighbours(head, unvisited).none()) return false;  // stuck
        if (remaining == 1) return true;
        // Free neighbours of every unvisited cell, counted as zero, one or
        // at least two, by shifting the whole set at once.
        const BoardBits right = unvisited.shiftDown(1), left = unvisited.shiftUp(1);
        const BoardBits below = unvisited.shiftDown(BoardBits::kStride);
        const BoardBits above = unvisited.shiftUp(BoardBits::kStride);
        const BoardBits atLeastOne = right | left | below | above;
        const BoardBits atLeastTwo = (right & left) | ((right | left) & (below | above)) | (below & above);
        if ((unvisited & ~atLeastOne).any()) return false;
        const BoardBits besideHead = BoardBits::single(head).spread();
        const BoardBits ends = unvisited & ~atLeastTwo & ~besideHead;
        if (ends.count() > 1) return false;
        return floodFill(BoardBits::single(unvisited.lowest()), unvisited) == unvisited;
    }

    // True once a covering path is found below this state. A move into a
    // state that shows a give-up sign is one dead end; a state whose moves
    // all fail is not counted again, its dead ends are those below it.
    bool explore(int head, const BoardBits& unvisited) {
        if (unvisited.none()) return true;
        // The moves, fewest onward free neighbours first, ties in random order.
        struct Move {
            int bit;
            int onward;
            std::uint64_t tie;
        };
        Move moves[4];
        int count = 0;
        BoardBits next = board_.neighbours(head, unvisited);
        while (next.any()) {
            const int bit = next.popLowest();
            moves[count++] = {bit, board_.neighbours(bit, unvisited).count(), random_.next()};
        }
        std::sort(moves, moves + count, [](const Move& a, const Move& b) {
            return a.onward != b.onward ? a.onward < b.onward : a.tie < b.tie;
        });
        for (int i = 0; i < count; ++i) {
            if (deadEnds_ >= cap_) return false;
            BoardBits after = unvisited;
            after.reset(moves[i].bit);
            if (!looksOpen(moves[i].bit, after)) {
                ++deadEnds_;
            } else if (explore(moves[i].bit, after)) {
                return true;
            }
        }
        return false;
    }

    const puzzle::SearchBoard& board_;
    RandomSource random_;
    std::uint64_t cap_;
    std::uint64_t deadEnds_ = 0;
};

}  // namespace

std::uint64_t warnsdorffDeadEnds(const CatalogueLevel& level, std::uint64_t tieSeed, std::uint64_t cap) {
    const puzzle::SearchBoard board(level.rows, level.columns, level.start, level.blocked);
    if (!board.valid()) return cap;
    return DeadEndSearch(board, tieSeed, cap).run();
}

double solvingEffort(const CatalogueLevel& level, std::uint64_t cap, std::uint64_t cappedAs) {
    double sum = 0;
    for (int seed = 1; seed <= kEffortSeeds; ++seed) {
        std::uint64_t deadEnds = warnsdorffDeadEnds(level, static_cast<std::uint64_t>(seed), cap);
        if (deadEnds >= cap && cappedAs > 0) deadEnds = cappedAs;
        sum += std::log1p(static_cast<double>(deadEnds));
    }
    return sum / kEffortSeeds;
}

}  // namespace devtools
