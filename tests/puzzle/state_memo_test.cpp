// The search's memo of states: an entry answers only for its own head cell
// and unvisited set, also once the table has grown and slots are shared by
// probing.
#include <gtest/gtest.h>

#include "puzzle/search/state_memo.h"

namespace {

using puzzle::BoardBits;
using puzzle::StateMemo;

BoardBits cells(std::initializer_list<int> bits) {
    BoardBits b;
    for (int bit : bits) b.set(bit);
    return b;
}

TEST(StateMemo, AnEntryNeverAnswersForAnotherHeadOrAnotherSet) {
    StateMemo memo;
    const BoardBits rest = cells({1, 2, 17});
    memo.store(3, rest, 10);
    EXPECT_EQ(memo.find(4, rest), nullptr) << "another head cell, the same unvisited cells";
    EXPECT_EQ(memo.find(3, cells({1, 2})), nullptr) << "the same head, other unvisited cells";
    memo.store(4, rest, 20);
    ASSERT_NE(memo.find(3, rest), nullptr);
    ASSERT_NE(memo.find(4, rest), nullptr);
    EXPECT_EQ(*memo.find(3, rest), 10u);
    EXPECT_EQ(*memo.find(4, rest), 20u);
    memo.store(3, rest, 11);
    EXPECT_EQ(*memo.find(3, rest), 11u) << "a second store replaces the first";
    EXPECT_EQ(memo.size(), 2u);
}

TEST(StateMemo, EveryHeadKeepsItsOwnAnswerThroughGrowth) {
    StateMemo memo;
    // Many heads over few sets: far more entries than the first table holds.
    for (int head = 0; head < 240; ++head)
        for (int set = 0; set < 20; ++set) memo.store(head, cells({set, set + 16}), std::uint64_t(head * 100 + set));
    EXPECT_EQ(memo.size(), 240u * 20u);
    for (int head = 0; head < 240; ++head)
        for (int set = 0; set < 20; ++set) {
            const std::uint64_t* found = memo.find(head, cells({set, set + 16}));
            ASSERT_NE(found, nullptr) << head << " " << set;
            EXPECT_EQ(*found, std::uint64_t(head * 100 + set)) << head << " " << set;
        }
    EXPECT_EQ(memo.find(240, cells({0, 16})), nullptr);
}

}  // namespace
