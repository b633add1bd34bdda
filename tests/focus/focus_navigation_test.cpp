// Where the focus goes: reading order with rows that are not quite level,
// Tab wrapping round, and the nearest spot in a direction preferring what
// lies straight ahead over what is nearer but off to the side.
#include <gtest/gtest.h>

#include "screens/focus/focus_navigation.h"

using focus::Direction;
using focus::Spot;

namespace {

// A menu column of three, a pair of icons above it (the right one a little
// lower), and a small button at the bottom right.
const std::vector<Spot> kScreen = {
    {{0, 1}},      // 0 middle of the column
    {{0, 2}},      // 1 top of the column
    {{0, 0}},      // 2 bottom of the column
    {{-2, 3.1f}},  // 3 left icon
    {{2, 3}},      // 4 right icon, 0.1 lower
    {{2.2f, -2}},  // 5 corner button
};

TEST(FocusNavigation, ReadingOrderGoesRowByRowAndTabWraps) {
    EXPECT_EQ(focus::readingOrder(kScreen), (std::vector<size_t>{3, 4, 1, 0, 2, 5}));
    EXPECT_EQ(focus::nextInOrder(kScreen, 5, true), 3u);
    EXPECT_EQ(focus::nextInOrder(kScreen, 3, false), 5u);
    EXPECT_EQ(focus::nextInOrder(kScreen, 1, true), 0u);
}

TEST(FocusNavigation, ArrowsFindTheNearestSpotThatWay) {
    struct Case { size_t from; Direction dir; std::optional<size_t> to; };
    for (Case c : {Case{0, Direction::Up, 1}, Case{0, Direction::Down, 2},
                   Case{2, Direction::Down, 5}, Case{3, Direction::Right, 4}, Case{4, Direction::Left, 3},
                   Case{3, Direction::Up, std::nullopt}, Case{5, Direction::Right, std::nullopt},
                   // Straight ahead wins over nearer but to the side: from the corner, up goes to the
                   // right icon, not to the column's nearer buttons.
                   Case{5, Direction::Up, 4}}) {
        EXPECT_EQ(focus::neighbour(kScreen, c.from, c.dir), c.to) << c.from << " dir " << int(c.dir);
    }
    EXPECT_EQ(focus::neighbour({}, 0, Direction::Up), std::nullopt);
}

}  // namespace
