/*
 * Checks the count of ring trades on a walk: in a 2 x 3 or 3 x 2 ring of six cells whose edges are
 * alternately on and off the walk, the two sets of edges are swapped, and the trade counts if one
 * covering path remains. Boards with known counts come first, then random walks are compared with
 * a slower count that really makes each trade, follows the result and undoes it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "devtools/catalogue/random_source.h"
#include "devtools/catalogue/random_walk.h"

#include "devtools/catalogue/walk_switches.h"

namespace {

// Expected counts were found by listing every covering path of each board
// and checking which ring trades give one of them.
TEST(WalkSwitches, CountsOnlyTradesThatLeaveOneCoveringPath) {
    struct Case {
        const char* what;
        int rows, columns;
        std::vector<int> walk;
        int switches;
    };
    // In the first case the ring 0,1,2,5,4,3 gives up the edges 0-1, 2-5 and 4-3 and gains 1-2,
    // 5-4 and 3-0; the edge 1-4 crosses the ring and stays.
    const std::vector<Case> cases{
        {"top 2 x 3 ring alternates and trades into 0,3,6,7,8,5,4,1,2", 3, 3, {0, 1, 4, 3, 6, 7, 8, 5, 2}, 1},
        {"snake: no ring alternates", 3, 3, {0, 1, 2, 5, 4, 3, 6, 7, 8}, 0},
        {"cells off the walk end every ring through them", 3, 4, {0, 1, 5, 4, 8, 9, 10, 6, 2}, 1},
        {"of two alternating rings, one trades into a path and a loop", 3, 4, {0, 4, 8, 9, 5, 6, 10, 11, 7, 3, 2, 1}, 1},
        {"same on a 4 x 4 board", 4, 4, {0, 4, 8, 12, 13, 9, 5, 6, 10, 14, 15, 11, 7, 3, 2, 1}, 1},
        {"too short for any ring", 2, 3, {0, 1, 2}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(devtools::walkSwitches(c.walk, c.rows, c.columns), c.switches) << c.what;
}

// The count from the walk's positions alone agrees with trading each ring's
// edges on a linked copy of the walk and following it from the start.
int switchesByFollowingTheWalk(const std::vector<int>& walk, int rows, int columns) {
    // Fewer than six cells cannot fill a ring, and an empty walk must not reach front() below.
    if (walk.size() < 6) return 0;
    const int cells = rows * columns;
    std::vector<int> position(cells, -1);
    for (int i = 0; i < static_cast<int>(walk.size()); ++i) position[walk[i]] = i;
    std::vector<std::vector<int>> links(cells);
    for (std::size_t i = 0; i + 1 < walk.size(); ++i) {
        links[walk[i]].push_back(walk[i + 1]);
        links[walk[i + 1]].push_back(walk[i]);
    }
    const auto joined = [&](int a, int b) { return std::count(links[a].begin(), links[a].end(), b) > 0; };
    // Both links must exist, since erasing at end() is undefined; the alternation test below
    // ensures that.
    const auto cut = [&](int a, int b) {
        links[a].erase(std::find(links[a].begin(), links[a].end(), b));
        links[b].erase(std::find(links[b].begin(), links[b].end(), a));
    };
    const auto join = [&](int a, int b) { links[a].push_back(b), links[b].push_back(a); };
    int switches = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            for (auto [h, w] : {std::pair{2, 3}, std::pair{3, 2}}) {
                if (r + h > rows || c + w > columns) continue;
                std::vector<int> ring;
                // Lists the ring clockwise, so neighbours in the list share an edge. On a 3 x 3
                // board from cell 0, the wide ring is 0,1,2,5,4,3 and the tall one 0,1,4,7,6,3.
                for (int k = 0; k < w; ++k) ring.push_back((r) * columns + c + k);
                for (int k = 1; k < h; ++k) ring.push_back((r + k) * columns + c + w - 1);
                for (int k = w - 2; k >= 0; --k) ring.push_back((r + h - 1) * columns + c + k);
                for (int k = h - 2; k > 0; --k) ring.push_back((r + k) * columns + c);
                if (std::any_of(ring.begin(), ring.end(), [&](int x) { return position[x] < 0; })) continue;
                const bool even = joined(ring[0], ring[1]);
                bool alternates = true;
                // Edge k must be on the walk exactly when k is even, or exactly when it is odd, as
                // the first edge decides.
                for (int k = 0; k < 6; ++k) alternates &= joined(ring[k], ring[(k + 1) % 6]) == (even == (k % 2 == 0));
                if (!alternates) continue;
                const int first = even ? 0 : 1;
                // Each ring cell loses one link and gains one, so the start still has a single
                // link and the walk can be followed from it.
                for (int k = first; k < 6; k += 2) cut(ring[k], ring[(k + 1) % 6]);
                for (int k = 1 - first; k < 6; k += 2) join(ring[k], ring[(k + 1) % 6]);
                int previous = -1, at = walk.front(), seen = 1;
                for (;;) {
                    int next = -1;
                    for (int n : links[at])
                        if (n != previous) next = n;
                    if (next < 0 || seen > static_cast<int>(walk.size())) break;
                    previous = at, at = next, ++seen;
                }
                // A loop split off leaves cells unseen: trading ring 0,1,2,6,5,4 in the fourth
                // case above joins 0 only to 1, so 2 of 12 cells are seen.
                switches += seen == static_cast<int>(walk.size());
                // Restores the walk, because the next ring must be judged on the original edges.
                for (int k = 1 - first; k < 6; k += 2) cut(ring[k], ring[(k + 1) % 6]);
                for (int k = first; k < 6; k += 2) join(ring[k], ring[(k + 1) % 6]);
            }
    return switches;
}

TEST(WalkSwitches, AgreeWithTradingEachRingOnTheWalkItself) {
    devtools::RandomSource random(404);
    int withSwitches = 0;
    for (int round = 0; round < 300; ++round) {
        const int rows = 3 + random.below(8), columns = 3 + random.below(8);
        const int length = std::max(6, rows * columns - random.below(rows * columns / 3 + 1));
        std::vector<int> walk = devtools::randomWalk(rows, columns, length, 4 * length, random);
        // A walk that missed the wanted length is skipped.
        if (walk.size() != static_cast<std::size_t>(length)) continue;
        const int expected = switchesByFollowingTheWalk(walk, rows, columns);
        ASSERT_EQ(devtools::walkSwitches(walk, rows, columns), expected) << rows << "x" << columns << " round " << round;
        withSwitches += expected > 0;
    }
    // Makes sure the agreement does not rest on zeros alone.
    EXPECT_GT(withSwitches, 50);
}

}  // namespace
