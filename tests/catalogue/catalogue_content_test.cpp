/*
 * Checks the level and solution pools built into the program against a hand-written table of board
 * shapes, a few quoted texts, the path search, the effort measures and the catalogue verifier. The
 * shape table drives two tests: one compares each level's size and blocked count with it, the
 * other uses its runs to decide which levels must be sorted by effort. Levels come parsed from the
 * pools or as raw texts from the built-in catalogue, addressed by world 0 to 7 and index 0 to 159.
 * The tests change no shared state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/catalogue_shape.h"
#include "devtools/catalogue/catalogue_verifier.h"
#include "devtools/catalogue/effort_curve.h"
#include "devtools/catalogue/solving_effort.h"
#include "puzzle/catalogue/level_pool.h"
#include "puzzle/catalogue/solution_pool.h"
#include "puzzle/search/covering_path_search.h"

namespace {

// The catalogue's shape, row by row: board size by level index and the
// blocked and open counts each world spans.
struct ShapeRow {
    int world;
    // A stretch of levels with one board size; first and last are both included. The runs of a
    // world must follow each other from 0 to 159 without gaps, because the loops look only at
    // indices that a run names.
    struct Run {
        int first, last, rows, columns, minBlocked, maxBlocked;
    };
    std::vector<Run> runs;
    // Exact extremes over the whole world, not bounds for each run. World 5 has 12 x 8 = 96 cells
    // and 15 to 30 blocked, which gives 66 to 81 open.
    int minOpen, maxOpen;
};

const std::vector<ShapeRow>& shapeTable() {
    static const std::vector<ShapeRow> table = {
        {0, {{0, 0, 3, 3, 1, 1}, {1, 1, 7, 4, 5, 6}, {2, 2, 7, 5, 5, 6}, {3, 3, 8, 5, 5, 6}, {4, 4, 7, 6, 5, 6},
             {5, 159, 8, 6, 7, 8}}, 8, 41},
        {1, {{0, 159, 8, 6, 8, 8}}, 40, 40},
        {2, {{0, 109, 9, 6, 12, 12}, {110, 139, 8, 7, 10, 10}, {140, 159, 8, 6, 8, 8}}, 40, 46},
        {3, {{0, 49, 10, 6, 12, 12}, {50, 159, 9, 6, 12, 12}}, 42, 48},
        {4, {{0, 159, 10, 8, 11, 24}}, 56, 69},
        {5, {{0, 159, 12, 8, 15, 30}}, 66, 81},
        {6, {{0, 159, 12, 10, 18, 35}}, 85, 102},
        {7, {{0, 39, 12, 9, 12, 33}, {40, 79, 12, 10, 12, 33}, {80, 119, 12, 11, 12, 33}, {120, 159, 12, 12, 12, 33}},
         81, 125},
    };
    return table;
}

TEST(CatalogueContent, EveryRowOfTheShapeTableHolds) {
    for (const ShapeRow& row : shapeTable()) {
        SCOPED_TRACE("world " + std::to_string(row.world));
        // The starting values lie outside what these boards can reach (at most 144 cells), so the
        // first level seen replaces them.
        int minBlocked = 1000, maxBlocked = 0, minOpen = 1000, maxOpen = 0;
        int worldMinBlocked = 1000, worldMaxBlocked = 0;
        for (const ShapeRow::Run& run : row.runs) {
            worldMinBlocked = std::min(worldMinBlocked, run.minBlocked);
            worldMaxBlocked = std::max(worldMaxBlocked, run.maxBlocked);
            for (int i = run.first; i <= run.last; ++i) {
                const LevelInformation level = LevelPool::getLevel(row.world, i);
                ASSERT_EQ(level.GetNumOfRows(), run.rows) << "level " << i;
                ASSERT_EQ(level.GetNumOfColumns(), run.columns) << "level " << i;
                const int blocked = level.GetBlockedArraySize();
                ASSERT_GE(blocked, run.minBlocked) << "level " << i;
                ASSERT_LE(blocked, run.maxBlocked) << "level " << i;
                const int open = run.rows * run.columns - blocked;
                minBlocked = std::min(minBlocked, blocked);
                maxBlocked = std::max(maxBlocked, blocked);
                minOpen = std::min(minOpen, open);
                maxOpen = std::max(maxOpen, open);
            }
        }
        // The checks in the loop only keep levels within their run's bounds. Equality here also
        // demands that some level reaches each extreme, so a table with bounds that are too wide
        // fails.
        EXPECT_EQ(minBlocked, worldMinBlocked);
        EXPECT_EQ(maxBlocked, worldMaxBlocked);
        EXPECT_EQ(minOpen, row.minOpen);
        EXPECT_EQ(maxOpen, row.maxOpen);
    }
}

TEST(CatalogueContent, QuotedLevelsStandAtTheirPlaces) {
    // The text gives rows, columns, start cell, then the blocked cells: a 3 x 3 board starting at
    // 7 with 4 blocked.
    EXPECT_EQ(LevelPool::world0Level()[0], "3,3,7,4");
    EXPECT_EQ(LevelPool::world0Level()[1], "7,4,24,10,14,22,23,27");
    EXPECT_EQ(LevelPool::world4Level()[0], "10,8,17,29,37,14,32,13,26,54,71,72,79,40,43,75,53");
    // Index 120 is the first 12 x 12 board of world 7.
    EXPECT_EQ(LevelPool::world7Level()[120],
              "12,12,8,2,44,42,35,47,5,43,28,14,91,72,92,68,86,90,56,52,95,135,143,127,111,141,116,115,142,123,134");
}

TEST(CatalogueContent, BlockedCellsAreAscendingInTheFirstWorldsSaveOneLevelEachInWorldsZeroAndThree) {
    const int expectedUnsorted[4] = {1, 0, 0, 1};
    for (int world = 0; world < 4; ++world) {
        int unsorted = 0;
        for (int i = 0; i < 160; ++i) {
            const std::vector<int> blocked = LevelPool::getLevel(world, i).blockedNodes;
            // Adds 1 for a list that is out of order. Equal neighbours count as sorted, so this
            // does not detect repeats.
            unsorted += !std::is_sorted(blocked.begin(), blocked.end());
        }
        EXPECT_EQ(unsorted, expectedUnsorted[world]) << "world " << world;
    }
}

TEST(CatalogueContent, NineteenLevelsOfWorldZeroRecurAtTheSameIndicesOfWorldOne) {
    int shared = 0;
    for (int i = 0; i < 160; ++i) shared += LevelPool::world0Level()[i] == LevelPool::world1Level()[i];
    EXPECT_EQ(shared, 19);
}

// Every stored solution replays on its level, and in worlds 0 … 3 it is the
// path the search finds first.
TEST(CatalogueContent, StoredSolutionsReplayAndMatchTheSearch) {
    for (int world = 0; world < 8; ++world) {
        for (int i = 0; i < 160; ++i) {
            SCOPED_TRACE("world " + std::to_string(world) + " level " + std::to_string(i));
            const LevelInformation level = LevelPool::getLevel(world, i);
            const std::vector<int> solution = SolutionPool::getSolution(world, i);
            const int columns = level.GetNumOfColumns();
            const int cells = level.GetNumOfRows() * columns;
            // Marks blocked and already visited cells alike, so one lookup rejects both.
            std::vector<char> taken(cells, 0);
            for (int b : level.blockedNodes) taken[b] = 1;
            // The right length, together with no blocked or repeated cell below, proves that every
            // open cell is covered. World 0 level 0 needs 9 - 1 = 8 steps.
            ASSERT_EQ(static_cast<int>(solution.size()), cells - level.GetBlockedArraySize());
            ASSERT_EQ(solution.front(), level.GetStartingPosition());
            for (std::size_t k = 0; k < solution.size(); ++k) {
                const int cell = solution[k];
                ASSERT_TRUE(cell >= 0 && cell < cells && !taken[cell]) << "step " << k;
                taken[cell] = 1;
                if (k == 0) continue;
                const int prev = solution[k - 1];
                // A difference of 1 is a step only within a row: with 6 columns, cells 5 and 6
                // differ by 1 but lie in rows 0 and 1.
                const bool step = std::abs(cell - prev) == columns ||
                                  (std::abs(cell - prev) == 1 && cell / columns == prev / columns);
                ASSERT_TRUE(step) << "step " << k;
            }
            // From world 4 on, any covering path may be stored, so only the replay applies.
            if (world <= 3) {
                const auto found = puzzle::findCoveringPath(level.GetNumOfRows(), columns,
                                                            level.GetStartingPosition(), level.blockedNodes);
                ASSERT_EQ(found, solution);
            }
        }
    }
}

// The curve a player feels: effort rises along each world (rank correlation
// with the level index at least 0.85; 0.75 in world 3, whose larger boards
// come first), each fifth harder than the one before, no level more than 3
// times its fifth's median, each run of one board size sorted by effort
// (fixed levels and those shared with world 1 stand where they must), and
// each new size's levels no easier than the middle of the size before
// (its fixed level aside).
TEST(CatalogueContent, EffortRisesAlongEveryWorld) {
    const devtools::CatalogueTexts texts = devtools::builtInCatalogue();
    for (const ShapeRow& row : shapeTable()) {
        SCOPED_TRACE("world " + std::to_string(row.world));
        std::vector<double> efforts;
        // Position in this list equals level index, so run bounds can index it directly.
        for (int i = 0; i < 160; ++i)
            efforts.push_back(devtools::solvingEffort(
                devtools::parseCatalogueLevel(texts.levels[row.world][i], texts.solutions[row.world][i])));
        EXPECT_GE(devtools::rankCorrelationWithIndex(efforts), row.world == 3 ? 0.75 : 0.85);
        EXPECT_TRUE(devtools::fifthsRise(efforts));
        EXPECT_LE(devtools::largestRatioToFifthMedian(efforts).ratio, 3.0);
        // There is no size before the first run, so its comparison starts from a value below zero.
        double middleBefore = -1;
        for (const ShapeRow::Run& run : row.runs) {
            std::vector<double> sorted;
            for (int i = run.first; i <= run.last; ++i) {
                // Levels shared between worlds 0 and 1 hold the same index in both, so sorting
                // cannot move them in either.
                const bool stands = devtools::fixedLevelText(row.world, i) ||
                                    (row.world <= 1 && devtools::sharedWithWorld1(i));
                if (!stands) sorted.push_back(efforts[i]);
            }
            EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << "run from " << run.first;
            // A run whose levels all stand leaves nothing to compare, and front() on an empty
            // vector is undefined.
            if (!sorted.empty()) EXPECT_GE(sorted.front(), middleBefore) << "run from " << run.first;
            // A copy, so sorting it leaves the level order in efforts intact. Levels that stand
            // are included in this median although the sorted check skips them.
            std::vector<double> all(efforts.begin() + run.first, efforts.begin() + run.last + 1);
            std::sort(all.begin(), all.end());
            // An even count averages the two middle values: for 40 levels, those at 19 and 20.
            middleBefore = all.size() % 2 ? all[all.size() / 2] : (all[all.size() / 2 - 1] + all[all.size() / 2]) / 2;
        }
    }
}

// The tool's verifier, run on the content compiled into the program, finds
// nothing wrong: invariants, world ranges, text lengths, disc levels.
TEST(CatalogueContent, BuiltInContentPassesTheVerifier) {
    devtools::VerifyOptions options;
    options.measureQuality = false;
    const devtools::VerifyResult result = devtools::verifyCatalogue(devtools::builtInCatalogue(), options);
    // One failure per problem, so a single run lists them all.
    for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
    EXPECT_LE(result.longestLevelText, 120u);
    EXPECT_LE(result.longestSolutionText, 404u);
}

}  // namespace
