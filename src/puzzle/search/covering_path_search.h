#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "puzzle/search/path_pruning.h"

namespace puzzle {

// Covering-path search: a path from the start cell through every open cell
// exactly once, moving between top, bottom, left and right neighbours.
//
// Result order. The search tries the open, not yet visited neighbours of the
// path's last cell by ascending cell index, and returns the first complete
// path met in that order: for a cell that means top, left, right, bottom.
// This is the order of the board controller's plain depth-first search, which
// scans its adjacency row n = 0, 1, … for each cell, so the board may return
// this search's path as its own result. The speed comes only from skipping
// states that cannot be completed (see PruningChecks) and states that have
// already failed; neither changes which path comes first.
//
// With the oracle check (PruningChecks::oracle) the search runs alone for
// its first oracleAfterNodes states, which answers nearly every board,
// the catalogue's all. Then two oracles (SAT solvers that guess
// differently) find out in turns, between turns of the search, whether the
// board has a covering path at all: a "no" is a proof. Then the search
// goes on looking for the first path, taking turns at equal cost with the
// oracle that answered, which rules out or confirms the walk it is in.
// Turns are counted in work (states, and the solvers' conflicts), never
// in time. That look is bounded: past a fixed amount of work plus a quarter
// of the cost of the oracles' first answer, the search returns the oracle's
// covering path instead, unless keepFirstPath is set. That path, too, is
// the same on every run.
//
// Boards: 1 … 16 rows and 1 … 15 columns; cells are row * columns + column.
// Blocked cells outside the board are ignored and a repeated blocked cell
// counts once, so the path always covers exactly the board's open cells. An
// invalid board (size out of range, start off the board or blocked) has no
// covering path.

enum class SearchOutcome {
    Found,      // a covering path was found
    NoPath,     // the board has none
    NodeLimit,  // the search gave up at its node limit
};

// States a search with the oracle check enters before it first asks the
// oracle: most boards are answered sooner, and cheaper, without it.
constexpr std::uint64_t kOracleAfterNodes = 500;

struct SearchLimits {
    std::uint64_t maxNodes = 0;  // 0: no limit
    PruningChecks checks = PruningChecks::standard();
    std::uint64_t oracleAfterNodes = kOracleAfterNodes;  // with checks.oracle only
    // With checks.oracle: always look for the first path, however long it
    // takes, instead of settling for the oracle's path.
    bool keepFirstPath = false;
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NoPath;
    std::vector<int> path;    // cell indices, start cell first, when Found
    std::uint64_t nodes = 0;  // search states entered
    std::uint64_t oracleSolves = 0;  // SAT solves the oracle ran, cuts included
    std::uint64_t oracleConflicts = 0;
    // States plus the oracle's work counted in states, as the search weighs
    // the two against each other.
    std::uint64_t work = 0;
    // False when the oracle's path was returned in place of the first one.
    bool firstPath = true;
};

SearchResult searchCoveringPath(int rows, int columns, int start, std::span<const int> blockedCells,
                                const SearchLimits& limits = {});

// A covering path (start cell first), or nothing when none exists. Runs
// every check: the first path, as with any other checks, on every board
// whose first path the search finds within its bound (see above).
std::optional<std::vector<int>> findCoveringPath(int rows, int columns, int start,
                                                 std::span<const int> blockedCells);

struct CountResult {
    std::uint64_t paths = 0;  // min(number of covering paths, cap)
    bool complete = true;     // false when the node limit stopped the count early
    std::uint64_t nodes = 0;
};

// Counts covering paths from the start cell, stopping at `cap`, by the
// depth-first search alone: a count its node limit cuts short is incomplete.
CountResult countCoveringPaths(int rows, int columns, int start, std::span<const int> blockedCells,
                               std::uint64_t cap, std::uint64_t maxNodes = 0);

// min(number of covering paths, cap), always exact: the depth-first count
// first, and where that runs long on an open board, distinct paths listed
// by the oracle until the cap. An invalid board has none.
std::uint64_t boundedPathCount(int rows, int columns, int start, std::span<const int> blockedCells,
                               std::uint64_t cap);

}  // namespace puzzle
