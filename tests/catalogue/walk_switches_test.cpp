#include <gtest/gtest.h>

#include <vector>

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

}  // namespace
