/*
 * Checks list, dictionary and shuffle helpers on small inputs and grid placement against
 * coordinates worked out by hand. The list, dictionary and scale tests need nothing but their
 * arguments. The shuffle test builds a Harness to seed the random source, and the position tests
 * build one too, since a spilled cell depends on the visible width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "corvane/extensions/collection_extensions.h"
#include "corvane/extensions/grid_extensions.h"
#include "corvane/helper_utils.h"
#include "support/harness.h"

using Corvane::Extensions::CollectionExtensions;
using Corvane::Extensions::GridExtensions;

TEST(CollectionExtensions, RemoveAndGetOutsideTheListFailsAndLeavesItUnchanged) {
    std::vector<int> list{4, 5, 6};
    EXPECT_EQ(CollectionExtensions::RemoveAndGet(list, 1), 5);
    EXPECT_EQ(list, (std::vector<int>{4, 6}));
    // After the removal two items are left, so 2 is the first index past the end; it must throw
    // just as -1 and 99 do.
    for (int bad : {2, -1, 99}) EXPECT_THROW(CollectionExtensions::RemoveAndGet(list, bad), engine::IndexOutOfRangeException);
    EXPECT_EQ(list, (std::vector<int>{4, 6}));
}

TEST(CollectionExtensions, ListAndDictionaryHelpers) {
    std::vector<std::string> names{"a"};
    CollectionExtensions::AddIfNotContains(names, std::string("a"));
    CollectionExtensions::AddIfNotContains(names, std::string("b"));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));

    std::map<std::string, int> scores;
    EXPECT_EQ(CollectionExtensions::getValueFromDictonary(scores, std::string("x"), 7), 7);
    CollectionExtensions::putValueIntoDictonary(scores, std::string("x"), 1);
    CollectionExtensions::putValueIntoDictonary(scores, std::string("x"), 2);
    // The second put replaces the value under the same key: one entry holding 2, not two entries
    // and not the first value kept.
    EXPECT_EQ(scores.size(), 1u);
    EXPECT_EQ(CollectionExtensions::getValueFromDictonary(scores, std::string("x"), 7), 2);
}

TEST(CollectionExtensions, ShuffleIsAPermutationDrawnFromTheRunsRandomSource) {
    // A new Harness and seed for each call make the result depend on the seed alone, which is what
    // lets two runs with seed 7 be compared.
    auto shuffled = [](uint32_t seed) {
        Harness h;
        h.rt.random().seed(seed);
        std::vector<int> v(20);
        for (int i = 0; i < 20; ++i) v[size_t(i)] = i;
        CollectionExtensions::Shuffle(v);
        return v;
    };
    std::vector<int> a = shuffled(7);
    EXPECT_EQ(a, shuffled(7));
    EXPECT_NE(a, shuffled(8));
    std::vector<int> sorted = a;
    // Sorting has to give back 0 to 19, so a shuffle that lost or doubled an item fails here even
    // if it is repeatable.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[size_t(i)], i);
}

TEST(GridExtensions, CellsOfACentredGrid) {
    Harness h;
    // 3 columns x 2 rows of 1-unit items with 0.5 gaps: pitch 1.5.
    engine::Vec3 topLeft = GridExtensions::getPositionInGrid(0, 0, 2, 3, {1, 1}, {0.5f, 0.5f});
    // The arguments are row, column, rows, columns. Column 0 of 3 lies one pitch left of the
    // middle, and row 0 of 2 half a pitch above it: -1.5 and 0.75.
    EXPECT_FLOAT_EQ(topLeft.x, -1.5f);
    EXPECT_FLOAT_EQ(topLeft.y, 0.75f);
    // Same pitch around the centre (2, -1, 4): x is 2 + 1.5, y is -1 - 0.75, and z passes through.
    engine::Vec3 last = GridExtensions::getPositionInGrid(1, 2, 2, 3, {2, -1, 4}, {1, 1}, {0.5f, 0.5f});
    EXPECT_FLOAT_EQ(last.x, 3.5f);
    EXPECT_FLOAT_EQ(last.y, -1.75f);
    EXPECT_FLOAT_EQ(last.z, 4);
    // A cell past the grid spills onto the next screen-wide page.
    engine::Vec3 spilled = GridExtensions::getPositionInGrid(2, 3, 2, 3, {1, 1}, {0.5f, 0.5f});
    // Column 3 would continue at -1.5 + 3 x 1.5 = 3; the page adds the 5.625 units of visible
    // width.
    EXPECT_FLOAT_EQ(spilled.x, -1.5f + 4.5f + 5.625f);
}

TEST(GridExtensions, NormalizedScaleFitsTheTighterAxis) {
    // The grid is 2.5 units each way in a space of 10, yet the scale stops at 1: a grid is shrunk
    // to fit but not enlarged.
    EXPECT_FLOAT_EQ(GridExtensions::getNormalizedScale(2, 2, {1, 1}, {0.25f, 0.25f}, {10, 10}), 1);
    // 4 columns of pitch 1.25 = 5 wide in 4: 0.8; 2 rows = 2.5 high in 10: 1.
    EXPECT_FLOAT_EQ(GridExtensions::getNormalizedScale(2, 4, {1, 1}, {0.25f, 0.25f}, {4, 10}), 0.8f);
    // Here the rows decide: 8 x 1.25 = 10 high in 5 gives 0.5, below the 0.8 of the columns.
    EXPECT_FLOAT_EQ(GridExtensions::getNormalizedScale(8, 4, {1, 1}, {0.25f, 0.25f}, {4, 5}), 0.5f);
}

TEST(HelperUtils, GridTopLeftAroundACentre) {
    Harness h;
    // Six rows and four columns at pitch 1.5: the first cell is 1.5 pitches left of the centre and
    // 2.5 above it.
    engine::Vec2 p = HelperUtils::getGridTopLeftPosition({1, 2}, 6, 4, 1, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 1 - 1.5f * 1.5f);
    EXPECT_FLOAT_EQ(p.y, 2 + 2.5f * 1.5f);
    engine::Vec2 centred = HelperUtils::getGridTopLeftPosition(3, 3, 1, 0);
    EXPECT_FLOAT_EQ(centred.x, -1);
    EXPECT_FLOAT_EQ(centred.y, 1);
}
