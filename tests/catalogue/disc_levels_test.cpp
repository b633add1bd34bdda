/*
 * Checks the built-in disc levels, the types that read disc positions from text, and the developer
 * checker that judges a whole list. A level line holds rows, columns and then the disc cells,
 * numbered row by row from 0. The list tests look levels up by index, the parsing tests build
 * records from short texts, and the checker test damages one entry at a time in a generated list
 * that passed beforehand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/catalogue/disc_layouts.h"
#include "discdemo/levels/level_config.h"
#include "discdemo/levels/level_information_spindra.h"
#include "discdemo/levels/level_model.h"
#include "engine/errors.h"

namespace {

TEST(DiscLevels, BuiltInListHasTheSizesByIndexAndTheQuotedLevels) {
    ASSERT_EQ(LevelConfig::getTotalLevelCount(), 200);
    struct SizeRun {
        int first, last, rows, columns;
    };
    // The index ranges are inclusive and meet without gaps from 0 to 199, so the loop below checks
    // the size of each level once. A change to a level's grid size must move the boundary here
    // too.
    const std::vector<SizeRun> runs = {
        {0, 2, 3, 3},     {3, 6, 3, 4},     {7, 10, 3, 5},    {11, 15, 4, 4},   {16, 20, 4, 5},   {21, 27, 4, 6},
        {28, 34, 4, 7},   {35, 42, 4, 8},   {43, 50, 5, 5},   {51, 59, 5, 6},   {60, 69, 5, 7},   {70, 79, 5, 8},
        {80, 89, 5, 9},   {90, 99, 6, 6},   {100, 109, 6, 7}, {110, 119, 6, 8}, {120, 129, 6, 9}, {130, 139, 7, 7},
        {140, 149, 7, 8}, {150, 159, 7, 9}, {160, 179, 7, 10}, {180, 199, 7, 11},
    };
    for (const SizeRun& run : runs)
        for (int i = run.first; i <= run.last; ++i) {
            const LevelModel level = LevelConfig::GetLevelData(i);
            EXPECT_EQ(level.getRowCount(), run.rows) << "level " << i;
            EXPECT_EQ(level.getColumnCount(), run.columns) << "level " << i;
        }
    const std::vector<std::string>& list = LevelConfig::levelInformation();
    EXPECT_EQ(list[0], "3, 3, 0, 1, 2, 5, 6, 7, 8");
    EXPECT_EQ(list[1], "3, 3, 0, 1, 2, 4, 6, 7, 8");
    EXPECT_EQ(list[2], "3, 3, 1, 3, 4, 5, 6, 8");
    EXPECT_EQ(list[3], "3, 4, 0, 1, 2, 3, 4, 7, 8");
    EXPECT_EQ(list[4], "3, 4, 0, 2, 4, 5, 6, 7, 8");
    // The last level has 7 x 11 = 77 cells, of which 53 hold discs.
    EXPECT_EQ(LevelConfig::GetLevelData(199).GetDiscIndex().size(), 53u);
    // Ascending cells, connected layouts and 6 … 61 discs.
    for (const std::string& problem : devtools::checkDiscLevels(list)) ADD_FAILURE() << problem;
}

TEST(DiscLevels, IndexOutsideTheListIsAnError) {
    EXPECT_THROW(LevelConfig::GetLevelData(200), engine::IndexOutOfRangeException);
    EXPECT_THROW(LevelConfig::GetLevelData(-1), engine::IndexOutOfRangeException);
}

TEST(DiscLevels, LevelModelReadsWithOrWithoutBlanksAndFormatsItsLine) {
    const LevelModel spaced("3, 3, 1, 3, 4, 5, 6, 8");
    const LevelModel tight("3,3,1,3,4,5,6,8");
    EXPECT_EQ(spaced.getRowCount(), 3);
    EXPECT_EQ(spaced.getColumnCount(), 3);
    EXPECT_EQ(spaced.GetDiscIndex(), (std::vector<int>{1, 3, 4, 5, 6, 8}));
    EXPECT_EQ(tight.GetDiscIndex(), spaced.GetDiscIndex());
    EXPECT_EQ(tight.getFormattedLevel(), "levelInformation.Add (\"3, 3, 1, 3, 4, 5, 6, 8\");");
    // Cells keep the string's order.
    EXPECT_EQ(LevelModel("2, 2, 3, 0").GetDiscIndex(), (std::vector<int>{3, 0}));

    // In turn: a word instead of a number, a trailing comma, no column count, a blank inside a
    // number, and an empty text. Blanks are accepted only next to a comma.
    for (const char* text : {"3, 3, x", "3, 3, 1,", "3", "3, 3, 1 2", ""}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LevelModel{text}, engine::FormatException);
    }
}

TEST(DiscLevels, SpindraRecordSplitsItsDiscLocations) {
    const LevelInformationSpindra record(4, 5, "0,1, 6,7");
    EXPECT_EQ(record.rowCount, 4);
    EXPECT_EQ(record.columnCount, 5);
    EXPECT_EQ(record.GetDiscLocation(), (std::vector<int>{0, 1, 6, 7}));
    // The constructor accepts the bad text; the error comes when GetDiscLocation splits it.
    EXPECT_THROW(LevelInformationSpindra(1, 1, "0,a").GetDiscLocation(), engine::FormatException);
}

TEST(DiscLevels, CheckerFindsBrokenLayouts) {
    std::vector<std::string> list = devtools::generateDiscLevels(5);
    ASSERT_TRUE(devtools::checkDiscLevels(list).empty());
    struct Case {
        int index;
        const char* text;
        const char* problem;
    };
    // Each text breaks one rule for its index. Index 5 fills rows 0 and 2 of a 3 x 4 grid but
    // leaves row 1 empty; index 7 should be 3 x 5 but is 3 x 4; in index 8 a 3 x 5 grid ends at
    // cell 14, so 15 lies outside.
    const std::vector<Case> cases = {
        {5, "3, 4, 0, 1, 2, 3, 8, 9, 10", "not one connected group"},
        {6, "3, 4, 0, 1, 2, 6, 5, 9, 10", "not strictly ascending"},
        {7, "3, 4, 0, 1, 2, 3, 4, 5, 6", "wrong grid size"},
        {8, "3, 5, 0, 1, 2, 3, 4, 15", "off the grid"},
        {0, "3, 3, 0, 1, 2, 5, 6, 7", "differs from the fixed level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> broken = list;
        broken[c.index] = c.text;
        const std::vector<std::string> problems = devtools::checkDiscLevels(broken);
        ASSERT_FALSE(problems.empty());
        // Only the first report is compared, so the order in which the checker reports problems
        // matters here.
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

}  // namespace
