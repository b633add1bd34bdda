/*
 * Finds or counts walks that cover the open cells, by depth-first search over states made of the
 * walk's last cell and the set of cells still unvisited. One SearchRun carries the memo, the node
 * counter and the give-up flag through the whole recursion. When the oracle check is on, finding a
 * path starts asking the SAT oracle about each child once enough states have been entered, and
 * reuses the oracle's last path to avoid repeated solves. Bounded counting starts with the plain
 * recursion and lets the oracle list paths only if that is cut short.
 */
#include "puzzle/search/covering_path_search.h"

#include <algorithm>
#include <memory>

#include "puzzle/search/completion_oracle.h"
#include "puzzle/search/degree_matching.h"
#include "puzzle/search/search_board.h"
#include "puzzle/search/state_memo.h"

namespace puzzle {

namespace {

// One instance serves one top-level call of either extend() or count(): the two give memo entries
// different meanings, and neither resets the counters.
class SearchRun {
public:
    SearchRun(const SearchBoard& board, const SearchLimits& limits) : board_(board), limits_(limits) {}

    bool gaveUp() const { return gaveUp_; }
    std::uint64_t nodes() const { return nodes_; }
    std::uint64_t oracleSolves() const { return oracle_ ? oracle_->calls() : 0; }

    // Depth-first from head; on success `path` holds the walk, start first.
    bool extend(int head, const BoardBits& unvisited, std::vector<int>& path) {
        ++nodes_;
        path.push_back(head);
        // A cell can agree only if all cells before it do. With agreed_ at 4 and head pushed as
        // the fifth cell, a match with witness_[4] makes it 5.
        if (agreed_ + 1 == path.size() && agreed_ < witness_.size() && witness_[agreed_] == head) ++agreed_;
        if (unvisited.none()) return true;
        if (!memo_.find(head, unvisited) && enter(head, unvisited)) {
            BoardBits next = board_.neighbours(head, unvisited);
            while (next.any()) {
                const int cell = next.popLowest();
                BoardBits rest = unvisited;
                rest.reset(cell);
                if (askOracle() && !childCompletes(path, cell, rest)) continue;
                if (extend(cell, rest, path)) return true;
                if (gaveUp_) break;
            }
            // After giving up, some children were left untried, so the state is not proven a
            // failure and must stay out of the memo.
            if (!gaveUp_) memo_.store(head, unvisited, 0);
        }
        path.pop_back();
        // The popped cell may have been part of the agreement, which cannot be longer than the
        // walk.
        agreed_ = std::min(agreed_, path.size());
        return false;
    }

    // Number of covering walks from head, saturated at cap.
    std::uint64_t count(int head, const BoardBits& unvisited, std::uint64_t cap) {
        ++nodes_;
        if (unvisited.none()) return 1;
        // The number of completions depends only on head and the unvisited set, not on the order
        // in which the earlier cells were walked.
        if (const std::uint64_t* known = memo_.find(head, unvisited)) return *known;
        if (!enter(head, unvisited)) return 0;
        std::uint64_t total = 0;
        BoardBits next = board_.neighbours(head, unvisited);
        while (next.any() && total < cap && !gaveUp_) {
            const int cell = next.popLowest();
            BoardBits rest = unvisited;
            rest.reset(cell);
            // With cap 5, a total of 3 and a child count of 4 give 5, which also ends the loop.
            total = std::min(cap, total + count(cell, rest, cap));
        }
        if (!gaveUp_) memo_.store(head, unvisited, total);
        return total;
    }

private:
    bool askOracle() const { return limits_.checks.oracle && nodes_ > limits_.oracleAfterNodes; }

    // Whether a covering path runs through `cell` after `path`: known when
    // the oracle's last witness does; else the cheap checks, the matching
    // check, and then the oracle. Failures go to the memo.
    bool childCompletes(std::vector<int>& path, int cell, const BoardBits& rest) {
        if (rest.none()) return true;
        if (agreed_ == path.size() && agreed_ < witness_.size() && witness_[agreed_] == cell) return true;
        if (memo_.find(cell, rest)) return false;
        const int remaining = rest.count();
        // Colours alternate along the walk, so an even number of remaining steps ends on the
        // colour of `cell`. With 3 left from an even cell the walk goes odd, even, odd, and
        // endEven is false.
        const bool endEven = (remaining % 2 == 0) ? board_.isEven(cell) : !board_.isEven(cell);
        if (!mayComplete(board_, cell, rest, limits_.checks) ||
            (remaining > 2 && !degreeMatchingFits(board_, cell, rest, endEven))) {
            memo_.store(cell, rest, 0);
            return false;
        }
        // Built on first use, so a search that ends early never pays for the SAT model.
        if (!oracle_) oracle_ = std::make_unique<CompletionOracle>(board_);
        path.push_back(cell);
        const bool completes = oracle_->completes(path);
        path.pop_back();
        if (!completes) {
            memo_.store(cell, rest, 0);
            return false;
        }
        witness_ = oracle_->witness();
        // Counts only the cells before `cell`; the extend() call that follows pushes `cell` and
        // raises this by one.
        agreed_ = path.size();
        return true;
    }

    // Whether to search below this state: within the node limit and not
    // ruled out by the pruning checks.
    bool enter(int head, const BoardBits& unvisited) {
        // Callers have already counted this state, so a limit of 1000 trips at state 1001. A walk
        // that is already complete returns before reaching this test.
        if (limits_.maxNodes != 0 && nodes_ > limits_.maxNodes) {
            gaveUp_ = true;
            return false;
        }
        return mayComplete(board_, head, unvisited, limits_.checks);
    }

    const SearchBoard& board_;
    // Both references must outlive the run.
    const SearchLimits& limits_;
    // States already searched: in extend() every stored state failed; in
    // count() the value is the state's saturated count.
    StateMemo memo_;
    std::uint64_t nodes_ = 0;
    bool gaveUp_ = false;
    std::unique_ptr<CompletionOracle> oracle_;
    // The oracle's last covering path, and how many cells of the current
    // walk it shares from the start.
    std::vector<int> witness_;
    std::size_t agreed_ = 0;
};

BoardBits unvisitedAtStart(const SearchBoard& board) {
    BoardBits unvisited = board.open();
    unvisited.reset(board.startBit());
    return unvisited;
}

}  // namespace

SearchResult searchCoveringPath(int rows, int columns, int start, std::span<const int> blockedCells,
                                const SearchLimits& limits) {
    SearchResult result;
    const SearchBoard board(rows, columns, start, blockedCells);
    if (!board.valid()) return result;
    SearchRun run(board, limits);
    std::vector<int> bits;
    bits.reserve(board.openCount());
    const bool found = run.extend(board.startBit(), unvisitedAtStart(board), bits);
    result.nodes = run.nodes();
    result.oracleSolves = run.oracleSolves();
    if (found) {
        result.outcome = SearchOutcome::Found;
        result.path.reserve(bits.size());
        // The search works on bits with 16 to a row, while callers expect row * columns + column:
        // on a board 3 columns wide, bit 18 (row 1, column 2) becomes cell 5.
        for (int bit : bits) result.path.push_back(board.cellOf(bit));
    } else {
        result.outcome = run.gaveUp() ? SearchOutcome::NodeLimit : SearchOutcome::NoPath;
    }
    return result;
}

std::optional<std::vector<int>> findCoveringPath(int rows, int columns, int start,
                                                 std::span<const int> blockedCells) {
    // maxNodes stays 0, so the search cannot give up and any outcome but Found means that no path
    // exists.
    SearchLimits limits;
    limits.checks = PruningChecks::all();
    SearchResult result = searchCoveringPath(rows, columns, start, blockedCells, limits);
    if (result.outcome != SearchOutcome::Found) return std::nullopt;
    return std::move(result.path);
}

CountResult countCoveringPaths(int rows, int columns, int start, std::span<const int> blockedCells,
                               std::uint64_t cap, std::uint64_t maxNodes) {
    CountResult result;
    const SearchBoard board(rows, columns, start, blockedCells);
    // A cap of 0 is answered here because count() returns 1 for a finished walk without looking at
    // the cap.
    if (!board.valid() || cap == 0) {
        result.paths = 0;
        return result;
    }
    SearchLimits limits;
    limits.maxNodes = maxNodes;
    SearchRun run(board, limits);
    result.paths = run.count(board.startBit(), unvisitedAtStart(board), cap);
    result.nodes = run.nodes();
    result.complete = !run.gaveUp();
    return result;
}

}  // namespace puzzle

namespace puzzle {

namespace {
// Depth-first states a bounded count spends before the oracle lists paths.
constexpr std::uint64_t kPlainCountNodes = 20000;
}  // namespace

std::uint64_t boundedPathCount(int rows, int columns, int start, std::span<const int> blockedCells,
                               std::uint64_t cap) {
    const CountResult plain = countCoveringPaths(rows, columns, start, blockedCells, cap, kPlainCountNodes);
    // Invalid boards and a cap of 0 also return here, as their count is complete with 0 paths.
    if (plain.complete) return plain.paths;
    if (!CompletionOracle::available()) return countCoveringPaths(rows, columns, start, blockedCells, cap).paths;
    const SearchBoard board(rows, columns, start, blockedCells);
    CompletionOracle oracle(board);
    // The listing starts from nothing, so the partial depth-first count is dropped; adding it
    // would count some paths twice.
    return oracle.countUpTo(cap);
}

}  // namespace puzzle
