#include "devtools/catalogue/level_difficulty.h"

#include <cmath>
#include <vector>

#include "puzzle/search/covering_path_search.h"

namespace devtools {

namespace {

// A player sees dead ends and cut-off regions, not colour counts or chains.
puzzle::PruningChecks visibleChecks() {
    puzzle::PruningChecks checks = puzzle::PruningChecks::none();
    checks.deadEnds = true;
    checks.connectivity = true;
    return checks;
}

// The largest number of states a trap is followed into before it counts as
// fully hidden.
constexpr std::uint64_t kTrapDepthLimit = 1000;
// Beyond this many states a move the full search cannot settle counts as a trap.
constexpr std::uint64_t kSettleLimit = 200000;

}  // namespace

LevelDifficulty measureDifficulty(const CatalogueLevel& level) {
    LevelDifficulty result;
    const int cells = level.rows * level.columns;
    const std::vector<int>& path = level.solution;
    if (path.empty()) return result;

    // Cells not available to the rest of the walk: blocked or already on it.
    std::vector<char> closed(cells, 0);
    for (int cell : level.blocked)
        if (cell >= 0 && cell < cells) closed[cell] = 1;

    puzzle::SearchLimits settle;
    settle.maxNodes = kSettleLimit;
    puzzle::SearchLimits visible;
    visible.checks = visibleChecks();
    visible.maxNodes = kTrapDepthLimit;

    for (std::size_t step = 0; step + 1 < path.size(); ++step) {
        const int head = path[step];
        closed[head] = 1;
        const int row = head / level.columns, column = head % level.columns;
        const int candidates[4] = {row > 0 ? head - level.columns : -1, column > 0 ? head - 1 : -1,
                                   column + 1 < level.columns ? head + 1 : -1,
                                   row + 1 < level.rows ? head + level.columns : -1};
        bool decision = false;
        for (int move : candidates) {
            if (move < 0 || closed[move] || move == path[step + 1]) continue;
            // The rest of the level after this move, as a level of its own.
            std::vector<int> blockedNow;
            for (int cell = 0; cell < cells; ++cell)
                if (closed[cell]) blockedNow.push_back(cell);
            const puzzle::SearchResult seen =
                puzzle::searchCoveringPath(level.rows, level.columns, move, blockedNow, visible);
            if (seen.outcome == puzzle::SearchOutcome::NoPath && seen.nodes <= 1) continue;  // visibly wrong
            decision = true;
            if (seen.outcome == puzzle::SearchOutcome::Found) continue;  // another way through
            if (seen.outcome == puzzle::SearchOutcome::NodeLimit &&
                puzzle::searchCoveringPath(level.rows, level.columns, move, blockedNow, settle).outcome ==
                    puzzle::SearchOutcome::Found)
                continue;
            ++result.traps;
            result.score += std::log2(1.0 + static_cast<double>(seen.nodes));
        }
        if (decision) ++result.decisions;
    }
    return result;
}

}  // namespace devtools
