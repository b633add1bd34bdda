/*
 * Checks the board, then calls the covering-path search again and again with a growing state limit
 * until it reports a path, reports that there is none, or the budget cannot carry a larger
 * attempt. The clock is read only before and after a search call, so an attempt under way is not
 * interrupted. The time limit is kept by sizing each further attempt from the rate measured in the
 * one before.
 */
#include "devtools/solve/budgeted_solve.h"

#include <algorithm>
#include <cstdio>

#include "puzzle/search/covering_path_search.h"

namespace devtools {
namespace {

constexpr int kMaxRows = 16, kMaxColumns = 15;
constexpr std::uint64_t kFirstAttempt = 100'000;
constexpr std::uint64_t kLargestStep = 8;  // each attempt at most 8 x the last: repeats cost at most 1/7 more
constexpr double kSafety = 0.8;            // leave room for a slower rate in the larger attempt

std::string boardSize(int rows, int columns) { return std::to_string(rows) + " x " + std::to_string(columns); }

}  // namespace

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string boardProblem(int rows, int columns, int start, std::span<const int> blocked) {
    if (rows < 1 || rows > kMaxRows) return "rows must be 1 … " + std::to_string(kMaxRows) + ", got " + std::to_string(rows);
    if (columns < 1 || columns > kMaxColumns)
        return "columns must be 1 … " + std::to_string(kMaxColumns) + ", got " + std::to_string(columns);
    // Both factors are within their limits by now, so the product is at most 240 and the cell
    // checks below can rely on it.
    const int cells = rows * columns;
    if (start < 0 || start >= cells)
        return "start cell " + std::to_string(start) + " is off the " + boardSize(rows, columns) + " board";
    for (int cell : blocked) {
        if (cell < 0 || cell >= cells)
            return "blocked cell " + std::to_string(cell) + " is off the " + boardSize(rows, columns) + " board";
        if (cell == start) return "start cell " + std::to_string(start) + " is blocked";
    }
    return {};
}

SolveReport solveWithinBudget(int rows, int columns, int start, std::span<const int> blocked,
                              const SolveBudget& budget, const SecondsClock& clock) {
    SolveReport report;
    report.detail = boardProblem(rows, columns, start, blocked);
    if (!report.detail.empty()) {
        report.outcome = SolveOutcome::InvalidBoard;
        return report;
    }
    const double deadline = clock() + budget.maxSeconds;
    // A state budget below the first attempt's size caps it, so a budget of 50,000 gives a single
    // attempt.
    std::uint64_t limit = std::min(budget.maxStates, kFirstAttempt);
    for (;;) {
        const double began = clock();
        puzzle::SearchLimits limits;
        limits.maxNodes = limit;
        limits.checks = budget.checks;
        puzzle::SearchResult found = puzzle::searchCoveringPath(rows, columns, start, blocked, limits);
        const double now = clock();
        report.states = found.nodes;
        if (found.outcome == puzzle::SearchOutcome::Found) {
            report.outcome = SolveOutcome::Found;
            report.path = std::move(found.path);
            return report;
        }
        if (found.outcome == puzzle::SearchOutcome::NoPath) {
            report.outcome = SolveOutcome::NoPath;
            return report;
        }
        report.outcome = SolveOutcome::GaveUp;
        // Tested before the time, so an attempt that used the whole state budget is reported as
        // such even if the deadline has passed too.
        if (limit >= budget.maxStates) {
            report.detail = "state budget of " + std::to_string(budget.maxStates);
            return report;
        }
        // States the rest of the time allows at this attempt's rate.
        const double rate = double(found.nodes) / std::max(now - began, 1e-6);
        // 100,000 states in 0.1 s with 4.9 s left give a rate of 1,000,000 per second and
        // 3,920,000 affordable states; the step of 8 then holds the next limit to 800,000. The
        // floor of 1e-6 s keeps the rate finite when the clock has not moved.
        const double affordable = rate * (deadline - now) * kSafety;
        // An attempt no larger than the last would only repeat it, so the search gives up here
        // even with some time left.
        if (now >= deadline || affordable <= double(limit)) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%g", budget.maxSeconds);
            report.detail = std::string("time limit of ") + seconds + " s";
            return report;
        }
        limit = std::min({budget.maxStates, limit * kLargestStep, std::uint64_t(affordable)});
    }
}

}  // namespace devtools
