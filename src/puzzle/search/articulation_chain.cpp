#include "puzzle/search/articulation_chain.h"

#include <cstdint>

namespace puzzle {

namespace {

constexpr int kBits = BoardBits::kWords * 64;

struct ColourCounts {
    int even;
    int odd;
    int of(bool evenColour) const { return evenColour ? even : odd; }
};

// A walk over every cell counted from a cell of colour `from` to one of colour `to`.
bool fitsBetween(const ColourCounts& counts, bool from, bool to) {
    if (from == to) return counts.of(from) == counts.of(!from) + 1;
    return counts.even == counts.odd;
}

// Finds the blocks and cut cells of the region by one depth-first search
// from the head (Tarjan) and judges each block as soon as it is complete: by
// then every cut cell inside it is known.
class ChainJudge {
public:
    ChainJudge(const SearchBoard& board, const BoardBits& region, int head, bool endEven)
        : board_(board), region_(region), head_(head), endEven_(endEven) {}

    bool run() {
        visit(head_, -1);
        if (!fits_ || rootChildren_ > 1 || !(seen_ == region_)) return false;
        if (blocks_ <= 1) return true;
        // Each cut cell joins exactly two blocks, so the blocks form a chain.
        return cutMemberships_ == 2 * cuts_.count();
    }

private:
    void visit(int v, int parent) {
        seen_.set(v);
        order_[v] = low_[v] = static_cast<std::int16_t>(counter_++);
        stack_[stackSize_++] = static_cast<std::int16_t>(v);
        BoardBits next = board_.neighbours(v, region_);
        while (next.any() && fits_) {
            const int w = next.popLowest();
            if (w == parent) continue;
            if (seen_.test(w)) {
                if (order_[w] < low_[v]) low_[v] = order_[w];
                continue;
            }
            if (parent < 0) ++rootChildren_;
            visit(w, v);
            if (low_[w] < low_[v]) low_[v] = low_[w];
            if (low_[w] >= order_[v]) {
                // v separates w's subtree: those cells and v form one block.
                if (parent >= 0) cuts_.set(v);
                BoardBits block = BoardBits::single(v);
                int popped;
                do {
                    popped = stack_[--stackSize_];
                    block.set(popped);
                } while (popped != w);
                judge(block, parent < 0);
            }
        }
    }

    void judge(BoardBits block, bool holdsHead) {
        // The frames still unwinding after a failed block judge their own
        // blocks too; they must not overturn the failure.
        if (!fits_) return;
        ++blocks_;
        BoardBits ends = block & cuts_;
        const int cutCount = ends.count();
        cutMemberships_ += cutCount;
        const int even = (block & board_.evenCells()).count();
        const ColourCounts counts{even, block.count() - even};
        if (cutCount == 0) {
            // The whole region is one block; the colour count of the whole
            // region is checked elsewhere.
            return;
        }
        // A block with three cut cells, or the head's block between two
        // others, would make the walk pass some cut cell twice.
        if (cutCount > 2 || (holdsHead && cutCount != 1)) {
            fits_ = false;
            return;
        }
        const int a = ends.popLowest();
        if (holdsHead) {
            fits_ = fitsBetween(counts, board_.isEven(head_), board_.isEven(a));
        } else if (cutCount == 2) {
            fits_ = fitsBetween(counts, board_.isEven(a), board_.isEven(ends.lowest()));
        } else {
            // The far end of the chain: entered at its cut cell, the walk ends inside.
            fits_ = fitsBetween(counts, board_.isEven(a), endEven_);
        }
    }

    const SearchBoard& board_;
    const BoardBits& region_;
    const int head_;
    const bool endEven_;
    BoardBits seen_;
    BoardBits cuts_;
    // Read only for cells already seen or below the stack top; left uninitialised.
    std::int16_t order_[kBits];
    std::int16_t low_[kBits];
    std::int16_t stack_[kBits];
    int stackSize_ = 0;
    int counter_ = 0;
    int rootChildren_ = 0;
    int blocks_ = 0;
    int cutMemberships_ = 0;
    bool fits_ = true;
};

}  // namespace

bool articulationChainFits(const SearchBoard& board, int head, const BoardBits& unvisited, bool endEven) {
    const BoardBits region = unvisited | BoardBits::single(head);
    return ChainJudge(board, region, head, endEven).run();
}

}  // namespace puzzle
