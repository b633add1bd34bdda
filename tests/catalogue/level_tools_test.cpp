/*
 * Runs the catalogue tools on small boards with fixed seeds and checks what comes out: random
 * walks, generated levels, the verifier's messages, export lines and the difficulty measure. The
 * generator tests make two random sources with the same seed and give one to each call, so two
 * results can differ only through the effort settings or the function called. Each board size
 * together with its number of blocked cells fixes how long the solution must be, and
 * isCoveringWalk checks the walk against that length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/catalogue_verifier.h"
#include "devtools/catalogue/export_lines.h"
#include "devtools/catalogue/level_difficulty.h"
#include "devtools/catalogue/level_generator.h"
#include "devtools/catalogue/random_walk.h"
#include "devtools/catalogue/solving_effort.h"
#include "puzzle/search/covering_path_search.h"

namespace {

// Knows nothing of blocked cells: the caller passes the number of open cells as length, for
// example 8 * 7 - 10 = 46. Together with the test for repeated cells, that length is what makes a
// walk count as covering.
bool isCoveringWalk(const std::vector<int>& walk, int rows, int columns, int length) {
    if (static_cast<int>(walk.size()) != length) return false;
    std::set<int> seen;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        const int c = walk[i];
        // The range test comes first, so only cells on the board enter the set; insert both
        // records the cell and reports a repeat.
        if (c < 0 || c >= rows * columns || !seen.insert(c).second) return false;
        if (i > 0) {
            const int p = walk[i - 1];
            // A difference of 1 is a step only within one row: with 3 columns, cells 2 and 3
            // differ by 1 but lie at the end of row 0 and the start of row 1.
            const bool step = std::abs(c - p) == columns || (std::abs(c - p) == 1 && c / columns == p / columns);
            if (!step) return false;
        }
    }
    return true;
}

TEST(LevelTools, RandomWalksStaySelfAvoidingInsideTheBox) {
    struct Case {
        int rows, columns, length;
    };
    // The cases include tight ones: 8 of the 9 cells of a 3 x 3 box, a 1 x 5 strip that has to be
    // walked from end to end, and a walk of a single cell.
    for (const Case& c : std::vector<Case>{{8, 6, 40}, {12, 12, 125}, {3, 3, 8}, {1, 5, 5}, {4, 4, 1}}) {
        // Made once per case, outside the loop over rounds, so the 20 walks use successive draws
        // instead of repeating the first one. The seed comes from the case, 840 for the 8 x 6 box,
        // so a failure can be repeated.
        devtools::RandomSource random(c.rows * 100 + c.length);
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> walk = devtools::randomWalk(c.rows, c.columns, c.length, 500, random);
            ASSERT_TRUE(isCoveringWalk(walk, c.rows, c.columns, c.length)) << c.rows << "x" << c.columns;
        }
    }
}

TEST(LevelTools, GeneratedLevelIsValidAndFixedByItsSeed) {
    const devtools::SlotShape shape = devtools::slotShape(2, 120);  // 8 x 7, 10 blocked
    const devtools::GeneratorEffort effort{2, 500, 3000, 2000};
    // A call advances the source it is given, so the second call needs its own source with the
    // same seed; sharing one would start it further along the stream.
    devtools::RandomSource first(99), second(99);
    const auto a = devtools::generateLevel(shape, 10, effort, true, first);
    const auto b = devtools::generateLevel(shape, 10, effort, true, second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->level.levelText(), b->level.levelText());
    EXPECT_EQ(a->level.solutionText(), b->level.solutionText());

    EXPECT_EQ(a->level.rows, 8);
    EXPECT_EQ(a->level.columns, 7);
    EXPECT_EQ(a->level.blocked.size(), 10u);
    EXPECT_TRUE(std::is_sorted(a->level.blocked.begin(), a->level.blocked.end()));
    // 46 is the 8 * 7 cells less the 10 blocked ones.
    EXPECT_TRUE(isCoveringWalk(a->level.solution, 8, 7, 46));
    EXPECT_EQ(a->level.solution.front(), a->level.start);
    // The level's own solution is one covering path, so a count of zero would contradict it.
    EXPECT_GE(a->solutions, 1u);
}

// Exact counts, as worlds 4 … 7 use them: the level is still fixed by its
// seed, and its count is the board's own, not a budget's guess.
TEST(LevelTools, ExactCountsKeepTheSeedAndCountTheBoard) {
    const devtools::SlotShape shape = devtools::slotShape(6, 40);  // 12 x 10
    devtools::GeneratorEffort effort{2, 500, 0, 2000};
    effort.exactCounts = true;
    effort.countSteps = 5;
    effort.climbCeiling = 1001;
    devtools::RandomSource first(7), second(7);
    const auto a = devtools::generateLevel(shape, 30, effort, false, first);
    const auto b = devtools::generateLevel(shape, 30, effort, false, second);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->level.levelText(), b->level.levelText());
    EXPECT_EQ(a->level.solutionText(), b->level.solutionText());
    // Counts again from the finished board alone. Both sides must use the same cap, or a board
    // with more paths than that would give two different numbers.
    EXPECT_EQ(a->solutions, puzzle::boundedPathCount(a->level.rows, a->level.columns, a->level.start,
                                                     a->level.blocked, devtools::kSolutionCountCap));
    EXPECT_TRUE(isCoveringWalk(a->level.solution, 12, 10, 90));
}

// Extra walks are tried only while every walk so far reaches the count cap,
// so a place already under it comes out exactly as without them.
TEST(LevelTools, ExtraWalksLeaveAnUncrowdedPlaceAsItWas) {
    const devtools::SlotShape shape = devtools::slotShape(2, 120);  // 8 x 7, 10 blocked
    const devtools::GeneratorEffort plainEffort{2, 500, 3000, 2000};
    devtools::GeneratorEffort moreEffort = plainEffort;
    moreEffort.extraCandidates = 30;
    devtools::RandomSource first(5), second(5);
    const auto plain = devtools::generateLevel(shape, 10, plainEffort, false, first);
    const auto more = devtools::generateLevel(shape, 10, moreEffort, false, second);
    ASSERT_TRUE(plain && more);
    // The comparison below holds only for a place under the cap. At the cap the extra walks would
    // be tried and could rightly give another level, so the test stops here.
    ASSERT_LT(plain->solutions, devtools::kSolutionCountCap);
    EXPECT_EQ(more->level.levelText(), plain->level.levelText());
    EXPECT_EQ(more->level.solutionText(), plain->level.solutionText());
}

// With hardestWithin the same walks are made, and of those with few enough
// covering paths the hardest is kept.
TEST(LevelTools, HardestWithinKeepsTheHardestOfTheTightWalks) {
    const devtools::SlotShape shape = devtools::slotShape(4, 10);  // 10 x 8
    devtools::GeneratorEffort plainEffort{6, 0, 0, 2000};
    plainEffort.exactCounts = true;
    plainEffort.tighteningSteps = 3000;
    devtools::GeneratorEffort hardEffort = plainEffort;
    // With the limit at the cap, difficulty decides among all the walks whose count does not
    // exceed it, instead of the count alone.
    hardEffort.hardestWithin = devtools::kSolutionCountCap;
    devtools::RandomSource first(21), second(21);
    const auto plain = devtools::generateLevel(shape, 16, plainEffort, false, first);
    const auto hard = devtools::generateLevel(shape, 16, hardEffort, false, second);
    ASSERT_TRUE(plain && hard);
    ASSERT_LT(plain->solutions, devtools::kSolutionCountCap);
    // For this seed a walk with more paths than the plain pick is harder.
    EXPECT_GT(hard->difficulty.score, plain->difficulty.score);
    EXPECT_LE(hard->solutions, devtools::kSolutionCountCap);
    EXPECT_TRUE(isCoveringWalk(hard->level.solution, 10, 8, 64));
}

// The alternatives are the other tight walks of the same run, after the
// level generateLevel keeps, each with its own effort.
TEST(LevelTools, AlternativesAreTheOtherTightWalksBesideTheKeptLevel) {
    const devtools::SlotShape shape = devtools::slotShape(4, 10);  // 10 x 8
    devtools::GeneratorEffort effort{6, 0, 0, 2000};
    effort.exactCounts = true;
    effort.tighteningSteps = 3000;
    // The two limits differ on purpose: the kept level is chosen under a limit of 4, while the
    // alternatives may have as many paths as the cap allows.
    effort.hardestWithin = 4;
    effort.alternativesWithin = devtools::kSolutionCountCap;
    devtools::RandomSource first(21), second(21);
    const auto kept = devtools::generateLevel(shape, 16, effort, false, first);
    const auto choices = devtools::generateLevelChoices(shape, 16, effort, false, second);
    ASSERT_TRUE(kept);
    // The kept level and at least two others, so the loop below has real alternatives to compare.
    ASSERT_GE(choices.size(), 3u);
    EXPECT_EQ(choices.front().level.levelText(), kept->level.levelText());
    std::set<std::string> texts;
    for (const devtools::GeneratedLevel& c : choices) {
        EXPECT_TRUE(texts.insert(c.level.levelText()).second) << "repeated " << c.level.levelText();
        EXPECT_LE(c.solutions, effort.alternativesWithin);
        EXPECT_TRUE(isCoveringWalk(c.level.solution, 10, 8, 64));
        // Compared exactly, so the stored effort has to be the same measure taken on the finished
        // level.
        EXPECT_EQ(c.effort, devtools::generatorEffort(c.level));
    }
}

// The verifier must notice each kind of damage to otherwise good content.
TEST(LevelTools, VerifierReportsDamagedContent) {
    const devtools::CatalogueTexts good = devtools::builtInCatalogue();
    devtools::VerifyOptions fast;
    // The catalogue is verified nine times here, once intact and once for each of the eight
    // damages, and none of the expected messages needs the quality figures.
    fast.measureQuality = false;
    // The intact catalogue must report nothing; otherwise a message already there could pass for
    // the one a damage should cause.
    ASSERT_TRUE(devtools::verifyCatalogue(good, fast).problems.empty());

    // The damages are lambdas without captures, so they fit a plain function pointer. The expected
    // text is only a part of the message.
    struct Damage {
        const char* what;
        void (*apply)(devtools::CatalogueTexts&);
        const char* expected;
    };
    // Several damages leave everything else consistent, so that one particular check has to notice
    // them. The path 7,8,5,2,1,0,3,6 is a proper walk the other way round the ring, and the
    // changed level 3,3,6,4 comes with a solution that fits it.
    const std::vector<Damage> damages = {
        {"solution cut short", [](devtools::CatalogueTexts& t) { t.solutions[0][0] = "7,6,3,0,1,2,5"; },
         "solution has 7 cells"},
        {"solution jumps", [](devtools::CatalogueTexts& t) { t.solutions[0][0] = "7,6,3,0,1,2,8,5"; }, "jumps"},
        {"other path than the search's", [](devtools::CatalogueTexts& t) { t.solutions[0][0] = "7,8,5,2,1,0,3,6"; },
         "not the search's first path"},
        {"quoted level changed", [](devtools::CatalogueTexts& t) { t.levels[0][0] = "3,3,6,4"; t.solutions[0][0] = "6,3,0,1,2,5,8,7"; },
         "fixed level"},
        {"start blocked",
         [](devtools::CatalogueTexts& t) {
             // Goes through the parser and levelText so that only the start changes in the text.
             // This level must have a blocked cell, since front() is taken from its list.
             devtools::CatalogueLevel level = devtools::parseCatalogueLevel(t.levels[1][5], t.solutions[1][5]);
             level.start = level.blocked.front();
             t.levels[1][5] = level.levelText();
         },
         "start cell off the board or blocked"},
        {"blocked cell twice", [](devtools::CatalogueTexts& t) { t.levels[1][5] += ",0"; t.levels[1][5] += ",0"; },
         "repeated"},
        {"level missing", [](devtools::CatalogueTexts& t) { t.levels[5].pop_back(); }, "expected 160 each"},
        {"world 1 level no longer shared", [](devtools::CatalogueTexts& t) { t.levels[1][10] = t.levels[1][11]; t.solutions[1][10] = t.solutions[1][11]; },
         "share 18 levels"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        // A fresh copy for each case, so damages do not add up.
        devtools::CatalogueTexts damaged = good;
        d.apply(damaged);
        const std::vector<std::string> problems = devtools::verifyCatalogue(damaged, fast).problems;
        // One damage may cause several messages, so the expected one may stand anywhere in the
        // list.
        const bool named = std::any_of(problems.begin(), problems.end(),
                                       [&](const std::string& p) { return p.find(d.expected) != std::string::npos; });
        EXPECT_TRUE(named) << (problems.empty() ? "no problem reported" : problems.front());
    }
}

// A level line has no comma after its last number inside the quotes, while a solution line has one
// after every cell. With nothing blocked, the level text ends at the start cell.
TEST(LevelTools, ExportLinesQuoteTextsWithTheirCommas) {
    EXPECT_EQ(devtools::levelExportLine(3, 3, 7, {4}), "\"3,3,7,4\",\n");
    EXPECT_EQ(devtools::levelExportLine(4, 5, 0, {}), "\"4,5,0\",\n");
    EXPECT_EQ(devtools::solutionExportLine({7, 6, 3, 0, 1, 2, 5, 8}), "\"7,6,3,0,1,2,5,8,\",\n");
}

// The text must describe a board with a covering path, because the search result is dereferenced
// unchecked. The "0" only fills the parser's solution argument and is replaced before measuring.
devtools::LevelDifficulty difficultyOf(const char* text) {
    devtools::CatalogueLevel level = devtools::parseCatalogueLevel(text, "0");
    level.solution = *puzzle::findCoveringPath(level.rows, level.columns, level.start, level.blocked);
    return devtools::measureDifficulty(level);
}

TEST(LevelTools, DifficultyCountsChoicesAndTheTrapsAmongThem) {
    // A corridor: never a choice.
    const devtools::LevelDifficulty corridor = difficultyOf("1,5,0");
    EXPECT_EQ(corridor.decisions, 0);
    EXPECT_EQ(corridor.score, 0);
    // Left or right round the blocked centre: a choice, but both ways work.
    const devtools::LevelDifficulty either = difficultyOf("3,3,7,4");
    EXPECT_EQ(either.decisions, 1);
    EXPECT_EQ(either.traps, 0);
    // A choice where both ways work adds nothing to the score.
    EXPECT_EQ(either.score, 0);
    // 4 x 3 from cell 3 with cell 4 blocked: going down first looks fine
    // (one dead end, cell 0, may be the last cell) but never finishes.
    const devtools::LevelDifficulty trap = difficultyOf("4,3,3,4");
    // Going up instead does finish: 3,0,1,2,5,8,11,10,7,6,9 covers all 11 open cells.
    EXPECT_EQ(trap.traps, 1);
    EXPECT_GT(trap.score, 1.0);
}

}  // namespace
