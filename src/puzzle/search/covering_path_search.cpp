#include "puzzle/search/covering_path_search.h"

#include <algorithm>

#include "puzzle/search/search_board.h"
#include "puzzle/search/state_memo.h"

namespace puzzle {

namespace {

class SearchRun {
public:
    SearchRun(const SearchBoard& board, const SearchLimits& limits) : board_(board), limits_(limits) {}

    bool gaveUp() const { return gaveUp_; }
    std::uint64_t nodes() const { return nodes_; }

    // Depth-first from head; on success `path` holds the walk, head first.
    bool extend(int head, const BoardBits& unvisited, std::vector<int>& path) {
        ++nodes_;
        path.push_back(head);
        if (unvisited.none()) return true;
        if (!memo_.find(head, unvisited) && enter(head, unvisited)) {
            BoardBits next = board_.neighbours(head, unvisited);
            while (next.any()) {
                const int cell = next.popLowest();
                BoardBits rest = unvisited;
                rest.reset(cell);
                if (extend(cell, rest, path)) return true;
                if (gaveUp_) break;
            }
            if (!gaveUp_) memo_.store(head, unvisited, 0);
        }
        path.pop_back();
        return false;
    }

    // Number of covering walks from head, saturated at cap.
    std::uint64_t count(int head, const BoardBits& unvisited, std::uint64_t cap) {
        ++nodes_;
        if (unvisited.none()) return 1;
        if (const std::uint64_t* known = memo_.find(head, unvisited)) return *known;
        if (!enter(head, unvisited)) return 0;
        std::uint64_t total = 0;
        BoardBits next = board_.neighbours(head, unvisited);
        while (next.any() && total < cap && !gaveUp_) {
            const int cell = next.popLowest();
            BoardBits rest = unvisited;
            rest.reset(cell);
            total = std::min(cap, total + count(cell, rest, cap));
        }
        if (!gaveUp_) memo_.store(head, unvisited, total);
        return total;
    }

private:
    // Whether to search below this state: within the node limit and not
    // ruled out by the pruning checks.
    bool enter(int head, const BoardBits& unvisited) {
        if (limits_.maxNodes != 0 && nodes_ > limits_.maxNodes) {
            gaveUp_ = true;
            return false;
        }
        return mayComplete(board_, head, unvisited, limits_.checks);
    }

    const SearchBoard& board_;
    const SearchLimits& limits_;
    // States already searched: in extend() every stored state failed; in
    // count() the value is the state's saturated count.
    StateMemo memo_;
    std::uint64_t nodes_ = 0;
    bool gaveUp_ = false;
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
    if (found) {
        result.outcome = SearchOutcome::Found;
        result.path.reserve(bits.size());
        for (int bit : bits) result.path.push_back(board.cellOf(bit));
    } else {
        result.outcome = run.gaveUp() ? SearchOutcome::NodeLimit : SearchOutcome::NoPath;
    }
    return result;
}

std::optional<std::vector<int>> findCoveringPath(int rows, int columns, int start,
                                                 std::span<const int> blockedCells) {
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
