/*
 * Checks how levels and their solutions are looked up by world and level index, and how a level
 * text becomes a LevelInformation. The text holds rows, columns, start cell and then any blocked
 * cells, separated by commas without blanks. Lookups and direct parsing are both expected to log
 * the text they read, which the log captures confirm.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/log.h"
#include "puzzle/catalogue/level_pool.h"
#include "puzzle/catalogue/solution_pool.h"

namespace {

TEST(LevelPool, FirstLevelOfWorldZeroIsTheQuotedThreeByThree) {
    engine::LogCapture cap;
    const LevelInformation level = LevelPool::getLevel(0, 0);
    EXPECT_TRUE(cap.contains("LevelData: 3,3,7,4"));
    EXPECT_EQ(level.GetLevelNum(), 0);
    EXPECT_EQ(level.GetNumOfRows(), 3);
    EXPECT_EQ(level.GetNumOfColumns(), 3);
    EXPECT_EQ(level.GetStartingPosition(), 7);
    EXPECT_EQ(level.blockedNodes, std::vector<int>{4});
    // The path starts at cell 7 and goes round the blocked centre, visiting the 9 - 1 = 8 open
    // cells once.
    EXPECT_EQ(SolutionPool::getSolution(0, 0), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
}

TEST(LevelPool, LevelKeepsItsIndexAndBlockedCellsInStoredOrder) {
    const LevelInformation second = LevelPool::getLevel(0, 1);
    EXPECT_EQ(second.GetLevelNum(), 1);
    EXPECT_EQ(second.GetNumOfRows(), 7);
    EXPECT_EQ(second.GetNumOfColumns(), 4);
    EXPECT_EQ(second.GetStartingPosition(), 24);

    const LevelInformation world4 = LevelPool::getLevel(4, 0);
    const std::vector<int> stored{29, 37, 14, 32, 13, 26, 54, 71, 72, 79, 40, 43, 75, 53};
    EXPECT_EQ(world4.blockedNodes, stored);
    // Two entries more than needed, filled with -7, which cannot be a cell number, so a write past
    // the blocked cells would show.
    std::vector<int> copy(world4.GetBlockedArraySize() + 2, -7);
    world4.CopyArray(copy);
    EXPECT_TRUE(std::equal(stored.begin(), stored.end(), copy.begin()));
    EXPECT_EQ(copy.back(), -7);  // entries past the blocked cells are left alone

    std::vector<int> tooShort(3);
    EXPECT_THROW(world4.CopyArray(tooShort), engine::IndexOutOfRangeException);
}

TEST(LevelPool, ParseLevelReadsTextsAndRejectsMalformedOnes) {
    engine::LogCapture cap;
    const LevelInformation bare = LevelPool::parseLevel("4,5,2");
    EXPECT_TRUE(cap.contains("LevelData: 4,5,2"));
    EXPECT_EQ(bare.GetLevelNum(), 0);
    EXPECT_EQ(bare.GetNumOfRows(), 4);
    EXPECT_EQ(bare.GetNumOfColumns(), 5);
    EXPECT_EQ(bare.GetBlockedArraySize(), 0);

    // Unlike disc levels, blanks are refused here. The last text has a number too large for a
    // 32-bit int, which must be reported as a format error rather than wrap round.
    for (const char* text : {"", "3,3", "3,3,7,", "3,,7", "3,3,7,4a", "3, 3,7", "3,3,-7", "3,3,99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LevelPool::parseLevel(text), engine::FormatException);
    }
}

TEST(LevelPool, LookupsOutsideTheCatalogueFail) {
    EXPECT_NO_THROW(LevelPool::getLevel(3, 159));
    EXPECT_NO_THROW(LevelPool::getLevel(7, 0));
    struct Case {
        int world, level;
        bool indexError;
    };
    // The world is judged before the level: 8/-1 gives a format error although its level is
    // negative. Within an existing world a negative level is an index error, while 160, one past
    // the last level, is a format error.
    for (const Case& c : std::array<Case, 6>{{{3, 160, false}, {8, 0, false}, {-1, 0, false}, {0, -1, true},
                                             {7, -5, true}, {8, -1, false}}}) {
        SCOPED_TRACE(std::to_string(c.world) + "/" + std::to_string(c.level));
        if (c.indexError) {
            EXPECT_THROW(LevelPool::getLevel(c.world, c.level), engine::IndexOutOfRangeException);
            EXPECT_THROW(SolutionPool::getSolution(c.world, c.level), engine::IndexOutOfRangeException);
        } else {
            EXPECT_THROW(LevelPool::getLevel(c.world, c.level), engine::FormatException);
            EXPECT_THROW(SolutionPool::getSolution(c.world, c.level), engine::FormatException);
        }
    }
}

}  // namespace
