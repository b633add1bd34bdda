// The solve tool's budget layer: an invalid board is named as such, and a
// search that would run long stops at its state budget or its time limit.
#include <gtest/gtest.h>

#include <vector>

#include "devtools/solve/budgeted_solve.h"

using devtools::SolveOutcome;

namespace {
// Solvable, but the search with only the standard checks (no oracle) needs
// over thirty million states (about 2 s) for it; every check answers it at
// once. The budget tests run the standard checks so the budget has work to
// end; no search covers its 94 open cells in fewer states than cells.
const std::vector<int> kHardBlocked = {38, 67};
constexpr int kHardRows = 12, kHardColumns = 8, kHardStart = 76;
}  // namespace

TEST(BudgetedSolve, InvalidBoardsSayWhichPartIsWrong) {
    struct Case {
        int rows, columns, start;
        std::vector<int> blocked;
        const char* says;
    };
    const Case cases[] = {
        {0, 4, 0, {}, "rows must be 1 … 16, got 0"},
        {17, 4, 0, {}, "rows must be 1 … 16, got 17"},
        {4, 16, 0, {}, "columns must be 1 … 15, got 16"},
        {3, 4, 12, {}, "start cell 12 is off the 3 x 4 board"},
        {3, 4, -1, {}, "start cell -1 is off the 3 x 4 board"},
        {3, 3, 4, {1, 4}, "start cell 4 is blocked"},
        {2, 2, 0, {9}, "blocked cell 9 is off the 2 x 2 board"},
    };
    for (const Case& c : cases) {
        auto report = devtools::solveWithinBudget(c.rows, c.columns, c.start, c.blocked);
        EXPECT_EQ(report.outcome, SolveOutcome::InvalidBoard) << c.says;
        EXPECT_EQ(report.detail, c.says);
    }
}

TEST(BudgetedSolve, SmallBoardsAreSolvedOrShownToHaveNoPath) {
    auto found = devtools::solveWithinBudget(3, 3, 7, std::vector<int>{4});
    ASSERT_EQ(found.outcome, SolveOutcome::Found);
    EXPECT_EQ(found.path, (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    EXPECT_EQ(devtools::solveWithinBudget(3, 3, 1, std::vector<int>{}).outcome, SolveOutcome::NoPath);
}

TEST(BudgetedSolve, TheStateBudgetEndsAHardSearch) {
    devtools::SolveBudget budget;
    budget.checks = puzzle::PruningChecks::standard();
    budget.maxStates = 60;
    budget.maxSeconds = 1e6;
    auto report = devtools::solveWithinBudget(kHardRows, kHardColumns, kHardStart, kHardBlocked, budget);
    EXPECT_EQ(report.outcome, SolveOutcome::GaveUp);
    EXPECT_GE(report.states, 60u);
    EXPECT_LE(report.states, 61u);
    EXPECT_EQ(report.detail, "state budget of 60");

    budget.maxStates = 300'000;  // past the first attempt: the larger one stops at the budget too
    report = devtools::solveWithinBudget(kHardRows, kHardColumns, kHardStart, kHardBlocked, budget);
    EXPECT_EQ(report.outcome, SolveOutcome::GaveUp);
    EXPECT_EQ(report.detail, "state budget of 300000");
}

TEST(BudgetedSolve, EveryCheckAnswersTheHardBoardAtOnce) {
    const auto report = devtools::solveWithinBudget(kHardRows, kHardColumns, kHardStart, kHardBlocked);
    EXPECT_EQ(report.outcome, SolveOutcome::Found);
    EXPECT_EQ(report.path.size(), 94u);
    EXPECT_LT(report.states, 100'000u);
}

TEST(BudgetedSolve, TheTimeLimitEndsAHardSearch) {
    double now = 0;
    auto clock = [&now] { return now += 1.0; };  // every look at the clock: one second later
    devtools::SolveBudget budget;
    budget.checks = puzzle::PruningChecks::standard();
    budget.maxSeconds = 2;
    auto report = devtools::solveWithinBudget(kHardRows, kHardColumns, kHardStart, kHardBlocked, budget, clock);
    EXPECT_EQ(report.outcome, SolveOutcome::GaveUp);
    EXPECT_EQ(report.detail, "time limit of 2 s");
    EXPECT_LE(report.states, 100'001u) << "no second, larger attempt after the time ran out";
}
