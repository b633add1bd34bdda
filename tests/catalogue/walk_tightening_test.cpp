// Tests of the generator's placement step: the measure it lowers and the
// annealing that moves the walk (tightenWalk).

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "devtools/catalogue/random_walk.h"
#include "devtools/catalogue/spare_edges.h"
#include "devtools/catalogue/walk_tightening.h"
#include "puzzle/search/covering_path_search.h"

namespace {

// Counts the covering paths from the walk's first cell when the cells off the walk are blocked.
// The count stops at 1001, so that result means at least that many; a valid walk gives at least 1,
// being such a path itself.
std::uint64_t pathsOf(const std::vector<int>& walk, int rows, int columns) {
    const std::set<int> on(walk.begin(), walk.end());
    std::vector<int> blocked;
    for (int cell = 0; cell < rows * columns; ++cell)
        if (!on.count(cell)) blocked.push_back(cell);
    return puzzle::boundedPathCount(rows, columns, walk.front(), blocked, 1001);
}

// Checks for repeated cells and for steps between neighbours only. Length is compared separately
// by the test.
bool isWalk(const std::vector<int>& walk, int columns) {
    std::set<int> seen;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (!seen.insert(walk[i]).second) return false;
        if (i == 0) continue;
        const int a = walk[i - 1], b = walk[i];
        if (!(std::abs(a - b) == columns || (std::abs(a - b) == 1 && a / columns == b / columns))) return false;
    }
    return true;
}

TEST(SpareEdges, CountsEdgesBetweenOpenCellsOffTheWalk) {
    struct Case {
        const char* what;
        int rows, columns;
        std::vector<int> walk;
        int spare;
    };
    // The expected number is the edges between open cells less the walk's own steps. The 2 x 3
    // board has 7 edges and its walk takes 5, leaving 2; the ring of 8 cells has 8 edges and its
    // walk takes 7, leaving the one that would close it.
    const std::vector<Case> cases{
        {"2 x 3 snake: the two rungs it does not take", 2, 3, {0, 1, 2, 5, 4, 3}, 2},
        {"corridor round a blocked centre", 3, 3, {0, 1, 2, 5, 8, 7, 6, 3}, 1},
        {"blocked cells break the edges round them", 3, 3, {0, 1, 2, 5, 4, 3, 6}, 2},
        {"straight line", 1, 4, {0, 1, 2, 3}, 0},
        {"one cell", 2, 2, {3}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(devtools::spareEdges(c.walk, c.rows, c.columns), c.spare) << c.what;
}

TEST(WalkTightening, KeepsAValidWalkAndTrapsItsEnd) {
    const int rows = 10, columns = 10, length = 85;
    // Both sources must go through the same calls in the same order, as the tightening goes on
    // drawing from the state the random walk left behind.
    devtools::RandomSource random(3), again(3);
    std::vector<int> walk = devtools::randomWalk(rows, columns, length, length * length, random);
    std::vector<int> same = devtools::randomWalk(rows, columns, length, length * length, again);
    const int before = devtools::walkLooseness(walk, rows, columns);
    const std::uint64_t pathsBefore = pathsOf(walk, rows, columns);
    // Changes the walk in place and returns its new looseness, which is checked below against a
    // fresh measurement.
    const int after = devtools::tightenWalk(walk, rows, columns, 20000, random);
    EXPECT_EQ(devtools::tightenWalk(same, rows, columns, 20000, again), after);
    EXPECT_EQ(same, walk);

    ASSERT_EQ(walk.size(), static_cast<std::size_t>(length));
    EXPECT_TRUE(isWalk(walk, columns));
    EXPECT_EQ(after, devtools::walkLooseness(walk, rows, columns));
    EXPECT_LT(after, before);
    // What the step is for: far fewer covering paths than the walk it began with.
    const std::uint64_t pathsAfter = pathsOf(walk, rows, columns);
    // With the count capped at 1001, a start at the cap requires at most 100 paths afterwards.
    EXPECT_LE(pathsAfter * 10, pathsBefore) << pathsBefore << " -> " << pathsAfter;
    // The end is trapped: its only open neighbour is its predecessor, so
    // every covering path ends there.
    const int end = walk.back();
    // The end cell does not count itself, as its difference is 0, so a result of 1 can only be the
    // cell before it in the walk.
    int openNeighbours = 0;
    for (int cell : walk)
        if (std::abs(cell - end) == columns || (std::abs(cell - end) == 1 && cell / columns == end / columns))
            ++openNeighbours;
    EXPECT_EQ(openNeighbours, 1);
}

}  // namespace
