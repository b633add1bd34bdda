// Counting the 2 x 3 ring switches of a walk. Two cells are joined on the
// walk exactly when their positions along it differ by one, and a trade cuts
// the walk into four pieces whose ends the new edges join, so each ring is
// judged from its six cells' positions alone: this runs inside every step of
// the walk tightening and must not follow the whole walk per ring.
#include "devtools/catalogue/walk_switches.h"

#include <algorithm>
#include <array>
#include <utility>

namespace devtools {

namespace {

class SwitchCounter {
public:
    SwitchCounter(const std::vector<int>& walk, int rows, int columns, std::vector<int>& position)
        : length_(static_cast<int>(walk.size())), columns_(columns), position_(position) {
        position_.assign(rows * columns, -1);
        for (int i = 0; i < length_; ++i) position_[walk[i]] = i;
    }

    // 1 when trading edges round the border of the height x width block
    // at `corner` gives another covering path, else 0.
    int switchesAround(int corner, int height, int width) const {
        const int r = corner / columns_, c = corner % columns_;
        std::array<int, 6> ring{};  // positions along the walk, round the border
        int n = 0;
        for (int k = 0; k < width; ++k) ring[n++] = position_[cell(r, c + k)];
        for (int k = 1; k < height; ++k) ring[n++] = position_[cell(r + k, c + width - 1)];
        for (int k = width - 2; k >= 0; --k) ring[n++] = position_[cell(r + height - 1, c + k)];
        for (int k = height - 2; k > 0; --k) ring[n++] = position_[cell(r + k, c)];
        for (int k = 0; k < n; ++k)
            if (ring[k] < 0) return 0;
        const bool evenOnWalk = joined(ring[0], ring[1]);
        for (int k = 0; k < n; ++k)
            if (joined(ring[k], ring[(k + 1) % n]) != (evenOnWalk == (k % 2 == 0))) return 0;
        return tradeLeavesOnePath(ring, evenOnWalk ? 0 : 1) ? 1 : 0;
    }

private:
    int cell(int r, int c) const { return r * columns_ + c; }
    static bool joined(int a, int b) { return a - b == 1 || b - a == 1; }

    // The ring's walk edges (from `first`, every second one) are cut, so the
    // walk falls into four pieces; the ring's other edges join piece ends.
    // Degrees stay as they were, so the result is one path exactly when
    // following it from the start crosses every piece.
    bool tradeLeavesOnePath(const std::array<int, 6>& ring, int first) const {
        std::array<int, 3> cuts{};  // a cut after position p: p and p + 1 part
        for (int k = first, i = 0; k < 6; k += 2, ++i) cuts[i] = std::min(ring[k], ring[(k + 1) % 6]);
        std::sort(cuts.begin(), cuts.end());
        const auto pieceOf = [&](int p) { return static_cast<int>(cuts[0] < p) + (cuts[1] < p) + (cuts[2] < p); };
        const std::array<int, 4> begins{0, cuts[0] + 1, cuts[1] + 1, cuts[2] + 1};
        const std::array<int, 4> ends{cuts[0], cuts[1], cuts[2], length_ - 1};
        // The new edge at a position, if any.
        const auto partner = [&](int p) {
            for (int k = 1 - first; k < 6; k += 2) {
                if (ring[k] == p) return ring[(k + 1) % 6];
                if (ring[(k + 1) % 6] == p) return ring[k];
            }
            return -1;
        };
        std::array<bool, 4> crossed{};
        int piece = 0, at = 0, pieces = 0;
        while (true) {
            if (crossed[piece]) return false;  // a loop
            crossed[piece] = true;
            ++pieces;
            // A piece of one cell entered by a new edge is the walk's last
            // cell, cut off its walk: the path ends there.
            if (pieces > 1 && begins[piece] == ends[piece]) break;
            const int exit = at == begins[piece] ? ends[piece] : begins[piece];
            const int next = partner(exit);
            if (next < 0) break;
            at = next;
            piece = pieceOf(at);
        }
        return pieces == 4;
    }

    const int length_;
    const int columns_;
    std::vector<int>& position_;
};

// Blocks whose border rings are tried, as height x width.
constexpr std::array<std::pair<int, int>, 2> kBlocks{{{2, 3}, {3, 2}}};

}  // namespace

int walkSwitches(const std::vector<int>& walk, int rows, int columns) {
    if (walk.size() < 6) return 0;
    thread_local std::vector<int> position;
    const SwitchCounter counter(walk, rows, columns, position);
    int switches = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            for (const auto& [height, width] : kBlocks)
                if (r + height <= rows && c + width <= columns)
                    switches += counter.switchesAround(r * columns + c, height, width);
        }
    return switches;
}

}  // namespace devtools
