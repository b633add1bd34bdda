#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "puzzle/search/path_pruning.h"

// The `solve` tool's layer over the covering-path search: the board is
// checked first, and the search runs within a budget of states and of time,
// so a hard board ends with "gave up" instead of running for minutes. The
// search itself is the search's business; this layer only calls it with
// growing state limits and watches the clock between calls.
namespace devtools {

struct SolveBudget {
    std::uint64_t maxStates = 50'000'000;
    double maxSeconds = 5;
    // Every check, the oracle included, answers any board within the limits
    // in milliseconds; a weaker set lets tests give the budget work to end.
    puzzle::PruningChecks checks = puzzle::PruningChecks::all();
};

enum class SolveOutcome { Found, NoPath, GaveUp, InvalidBoard };

struct SolveReport {
    SolveOutcome outcome = SolveOutcome::NoPath;
    std::vector<int> path;     // when Found
    std::uint64_t states = 0;  // search states of the last (largest) attempt
    std::string detail;        // InvalidBoard: which part is wrong; GaveUp: which limit ended it
};

// Empty when the board can be searched; else which part is wrong, e.g.
// "start cell 12 is off the 3 x 4 board".
std::string boardProblem(int rows, int columns, int start, std::span<const int> blocked);

// Monotonic seconds; replaceable so tests control time.
using SecondsClock = std::function<double()>;
double steadySeconds();

SolveReport solveWithinBudget(int rows, int columns, int start, std::span<const int> blocked,
                              const SolveBudget& budget = {}, const SecondsClock& clock = steadySeconds);

}  // namespace devtools
