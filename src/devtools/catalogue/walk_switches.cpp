/*
 * Counts alternative paths by really making each trade on a table of links, tracing the result
 * from the start, and undoing it. One counter serves all blocks, so each trial must restore the
 * links before the next begins.
 */
#include "devtools/catalogue/walk_switches.h"

#include <array>
#include <utility>

namespace devtools {

namespace {

class SwitchCounter {
public:
    SwitchCounter(const std::vector<int>& walk, int rows, int columns)
        : walk_(walk), columns_(columns), position_(rows * columns, -1), links_(rows * columns, {-1, -1}) {
        for (int i = 0; i < static_cast<int>(walk.size()); ++i) position_[walk[i]] = i;
        for (int i = 0; i + 1 < static_cast<int>(walk.size()); ++i) link(walk[i], walk[i + 1]);
    }

    // 1 when trading edges round the border of the height x width block
    // at `corner` gives another covering path, else 0.
    int switchesAround(int corner, int height, int width) {
        const int r = corner / columns_, c = corner % columns_;
        // Lists the border clockwise, each cell once, so that neighbours in the list share an
        // edge: corner 0 of a 2 x 3 block with 3 columns gives 0 1 2 5 4 3.
        ring_.clear();
        for (int k = 0; k < width; ++k) ring_.push_back(cell(r, c + k));
        for (int k = 1; k < height; ++k) ring_.push_back(cell(r + k, c + width - 1));
        for (int k = width - 2; k >= 0; --k) ring_.push_back(cell(r + height - 1, c + k));
        for (int k = height - 2; k > 0; --k) ring_.push_back(cell(r + k, c));
        const std::vector<int>& ring = ring_;
        const int n = static_cast<int>(ring.size());
        for (int x : ring)
            if (position_[x] < 0) return 0;
        const bool evenOnWalk = joined(ring[0], ring[1]);
        // Strict alternation gives every ring cell one edge on the walk and one off it, so the
        // trade leaves its number of links unchanged. For 0 1 4 3 6 7 8 5 2 in a 3 x 3 box, 0-1,
        // 2-5 and 4-3 give way to 1-2, 5-4 and 3-0, and the trace reads 0 3 6 7 8 5 4 1 2: one
        // switch.
        for (int k = 0; k < n; ++k)
            if (joined(ring[k], ring[(k + 1) % n]) != (evenOnWalk == (k % 2 == 0))) return 0;
        const int first = evenOnWalk ? 0 : 1;
        // All old edges go before any new one is added, because link() needs a free slot and would
        // otherwise overwrite the second one.
        for (int k = first; k < n; k += 2) unlink(ring[k], ring[(k + 1) % n]);
        for (int k = 1 - first; k < n; k += 2) link(ring[k], ring[(k + 1) % n]);
        const bool onePath = reachesEveryCell();
        // Undoes the trade in the same order. A cell's two slots may end up swapped, which is
        // harmless because joined() and the trace look at both.
        for (int k = 1 - first; k < n; k += 2) unlink(ring[k], ring[(k + 1) % n]);
        for (int k = first; k < n; k += 2) link(ring[k], ring[(k + 1) % n]);
        return onePath ? 1 : 0;
    }

private:
    int cell(int r, int c) const { return r * columns_ + c; }
    bool joined(int a, int b) const { return links_[a][0] == b || links_[a][1] == b; }
    void link(int a, int b) {
        links_[a][links_[a][0] < 0 ? 0 : 1] = b;
        links_[b][links_[b][0] < 0 ? 0 : 1] = a;
    }
    void unlink(int a, int b) {
        for (int k = 0; k < 2; ++k) {
            if (links_[a][k] == b) links_[a][k] = -1;
            if (links_[b][k] == a) links_[b][k] = -1;
        }
    }
    // Degrees stay as they were, so the links form one path from the start
    // exactly when following them from the start meets every cell.
    bool reachesEveryCell() const {
        int previous = -1, at = walk_.front(), seen = 1;
        while (true) {
            // Takes whichever link does not lead back; -1 marks an empty slot, and it may be
            // either one after an unlink. A trade that splits off a loop ends this trace early,
            // with fewer cells seen than the walk has.
            const int next = links_[at][0] != previous && links_[at][0] >= 0 ? links_[at][0]
                             : links_[at][1] != previous                     ? links_[at][1]
                                                                             : -1;
            if (next < 0) break;
            previous = at;
            at = next;
            if (++seen > static_cast<int>(walk_.size())) return false;
        }
        return seen == static_cast<int>(walk_.size());
    }

    const std::vector<int>& walk_;
    const int columns_;
    std::vector<int> position_;
    std::vector<std::array<int, 2>> links_;
    std::vector<int> ring_;
};

// Blocks whose border rings are tried, as height x width.
constexpr std::array<std::pair<int, int>, 2> kBlocks{{{2, 3}, {3, 2}}};

}  // namespace

int walkSwitches(const std::vector<int>& walk, int rows, int columns) {
    // Both block shapes have a border of six cells, so a shorter walk cannot fill one.
    if (walk.size() < 6) return 0;
    SwitchCounter counter(walk, rows, columns);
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
