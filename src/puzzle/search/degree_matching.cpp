#include "puzzle/search/degree_matching.h"

#include <cstdint>
#include <cstring>

namespace puzzle {

namespace {

constexpr int kBits = BoardBits::kWords * 64;
// Column 15 is never a cell, so its last bit can stand for the sink of the
// flow network: the place where the last cell's colour drops its spare degree.
constexpr int kSink = kBits - 1;
// Directions up, left, right, down; direction d and 3 - d are opposite.
constexpr int kStep[4] = {-BoardBits::kStride, -1, 1, BoardBits::kStride};

// The choice of edges is a flow: from each cell of the saturated colour
// ("full" side) along its chosen edges to cells of the last cell's colour
// ("end" side), each of which takes at most its degree. Edges are stored on
// the full side: bit d of chosen_[u] means the edge from u in direction d.
class DegreeMatching {
public:
    DegreeMatching(const SearchBoard& board, const BoardBits& unvisited, int head, bool endEven)
        : head_(head) {
        region_ = unvisited | BoardBits::single(head);
        endSide_ = region_ & (endEven ? board.evenCells() : ~board.evenCells());
        fullSide_ = region_ & ~endSide_;
    }

    bool fits() {
        if (!saturate()) return false;
        keepEdgesOfSomeChoice();
        return edgesJoinRegion();
    }

private:
    int degree(int v) const { return v == head_ ? 1 : 2; }
    int neighbour(int v, int d) const {
        const int w = v + kStep[d];
        return (w >= 0 && w < kBits && region_.test(w)) ? w : -1;
    }
    // A table rather than std::popcount, which is a library call on plain x86-64.
    int chosenCount(int u) const {
        static constexpr std::uint8_t kCount[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};
        return kCount[chosen_[u]];
    }
    void choose(int u, int d, int w) {
        chosen_[u] |= static_cast<std::uint8_t>(1u << d);
        ++load_[w];
    }

    // Gives every full-side cell its whole degree, or returns false when the
    // end side cannot take it.
    bool saturate() {
        std::memset(chosen_, 0, sizeof chosen_);
        std::memset(load_, 0, sizeof load_);
        // The head on the end side takes its one edge first. Augmenting never
        // lowers an end-side cell's load, so it keeps it: the head is never
        // the cell the walk ends on.
        if (endSide_.test(head_))
            for (int d = 0; d < 4; ++d)
                if (const int u = neighbour(head_, d); u >= 0) {
                    choose(u, 3 - d, head_);
                    break;
                }
        // Greedy first, then augmenting paths for what is left.
        for (BoardBits left = fullSide_; left.any();) {
            const int u = left.popLowest();
            for (int d = 0; d < 4 && chosenCount(u) < degree(u); ++d) {
                const int w = neighbour(u, d);
                if (w >= 0 && !(chosen_[u] >> d & 1u) && load_[w] < degree(w)) choose(u, d, w);
            }
        }
        for (BoardBits left = fullSide_; left.any();) {
            const int u = left.popLowest();
            while (chosenCount(u) < degree(u)) {
                tried_ = BoardBits{};
                if (!augment(u)) return false;
            }
        }
        return true;
    }

    // One more edge for u, moving other full-side cells' edges along an
    // alternating path to an end-side cell with spare degree.
    bool augment(int u) {
        for (int d = 0; d < 4; ++d) {
            const int w = neighbour(u, d);
            if (w < 0 || (chosen_[u] >> d & 1u) || tried_.test(w)) continue;
            tried_.set(w);
            if (load_[w] < degree(w)) {
                choose(u, d, w);
                return true;
            }
            for (int e = 0; e < 4; ++e) {
                const int other = neighbour(w, e);
                if (other < 0 || !(chosen_[other] >> (3 - e) & 1u)) continue;
                if (augment(other)) {
                    // other found a new edge; w's unit passes from other to u.
                    chosen_[other] &= static_cast<std::uint8_t>(~(1u << (3 - e)));
                    chosen_[u] |= static_cast<std::uint8_t>(1u << d);
                    return true;
                }
            }
        }
        return false;
    }

    // An unchosen edge lies in another full choice exactly when it closes a
    // cycle of the residual network (Tarjan's strongly connected components).
    // The head's load is fixed at one, so the sink is not joined to it.
    void keepEdgesOfSomeChoice() {
        seen_ = BoardBits{};
        onStack_ = BoardBits{};
        counter_ = 0;
        stackSize_ = 0;
        for (BoardBits all = region_ | BoardBits::single(kSink); all.any();) {
            const int x = all.popLowest();
            if (!seen_.test(x)) visit(x);
        }
    }

    // The edge from full-side cell u in direction d to w.
    bool kept(int u, int d, int w) const { return (chosen_[u] >> d & 1u) || component_[u] == component_[w]; }

    // Residual network: an unchosen edge runs from its full-side cell to its
    // end-side cell, a chosen one back; an end-side cell with spare degree
    // runs to the sink, and the sink to every loaded end-side cell.
    void visit(int x) {
        seen_.set(x);
        onStack_.set(x);
        order_[x] = low_[x] = static_cast<std::int16_t>(counter_++);
        stack_[stackSize_++] = static_cast<std::int16_t>(x);
        if (x == kSink) {
            for (BoardBits ends = endSide_; ends.any();) {
                const int w = ends.popLowest();
                if (w != head_ && load_[w] > 0) step(x, w);
            }
        } else if (fullSide_.test(x)) {
            for (int d = 0; d < 4; ++d)
                if (const int w = neighbour(x, d); w >= 0 && !(chosen_[x] >> d & 1u)) step(x, w);
        } else {
            for (int e = 0; e < 4; ++e)
                if (const int u = neighbour(x, e); u >= 0 && (chosen_[u] >> (3 - e) & 1u)) step(x, u);
            if (x != head_ && load_[x] < degree(x)) step(x, kSink);
        }
        if (low_[x] != order_[x]) return;
        int popped;
        do {
            popped = stack_[--stackSize_];
            onStack_.reset(popped);
            component_[popped] = static_cast<std::int16_t>(x);
        } while (popped != x);
    }

    void step(int x, int y) {
        if (!seen_.test(y)) {
            visit(y);
            if (low_[y] < low_[x]) low_[x] = low_[y];
        } else if (onStack_.test(y) && order_[y] < low_[x]) {
            low_[x] = order_[y];
        }
    }

    // Whether the kept edges join every cell of the region to the head.
    bool edgesJoinRegion() const {
        BoardBits reached = BoardBits::single(head_);
        std::int16_t pending[kBits];
        int size = 0;
        pending[size++] = static_cast<std::int16_t>(head_);
        while (size > 0) {
            const int v = pending[--size];
            const bool full = fullSide_.test(v);
            for (int d = 0; d < 4; ++d) {
                const int w = neighbour(v, d);
                if (w < 0 || reached.test(w)) continue;
                if (!(full ? kept(v, d, w) : kept(w, 3 - d, v))) continue;
                reached.set(w);
                pending[size++] = static_cast<std::int16_t>(w);
            }
        }
        return reached == region_;
    }

    const int head_;
    BoardBits region_;
    BoardBits endSide_;
    BoardBits fullSide_;
    BoardBits tried_;
    BoardBits seen_;
    BoardBits onStack_;
    std::uint8_t chosen_[kBits];
    std::uint8_t load_[kBits];
    // Read only for cells already seen or below the stack top.
    std::int16_t order_[kBits];
    std::int16_t low_[kBits];
    std::int16_t component_[kBits];
    std::int16_t stack_[kBits];
    int counter_ = 0;
    int stackSize_ = 0;
};

}  // namespace

bool degreeMatchingFits(const SearchBoard& board, int head, const BoardBits& unvisited, bool endEven) {
    return DegreeMatching(board, unvisited, head, endEven).fits();
}

}  // namespace puzzle
