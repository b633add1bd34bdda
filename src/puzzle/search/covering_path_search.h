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

// States a search with the oracle check enters before it starts asking the
// oracle: most boards are answered sooner, and cheaper, without it.
constexpr std::uint64_t kOracleAfterNodes = 4000;

struct SearchLimits {
    std::uint64_t maxNodes = 0;  // 0: no limit
    PruningChecks checks = PruningChecks::standard();
    std::uint64_t oracleAfterNodes = kOracleAfterNodes;  // with checks.oracle only
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NoPath;
    std::vector<int> path;    // cell indices, start cell first, when Found
    std::uint64_t nodes = 0;  // search states entered
    std::uint64_t oracleSolves = 0;  // SAT solves the oracle ran, cuts included
};

SearchResult searchCoveringPath(int rows, int columns, int start, std::span<const int> blockedCells,
                                const SearchLimits& limits = {});

// The first covering path (start cell first), or nothing when none exists.
// Runs every pruning check; the path is the same as with any other checks.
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
