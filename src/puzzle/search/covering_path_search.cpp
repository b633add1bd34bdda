#include "puzzle/search/covering_path_search.h"

#include <algorithm>
#include <memory>

#include "puzzle/search/completion_oracle.h"
#include "puzzle/search/degree_matching.h"
#include "puzzle/search/search_board.h"
#include "puzzle/search/state_memo.h"

namespace puzzle {

namespace {

// The oracle's work in search states, as measured on hard 16 x 15 boards:
// a conflict costs about as much time as a few states, and each solve
// call a fixed amount on top.
constexpr std::uint64_t kStatesPerConflict = 4;
constexpr std::uint64_t kStatesPerSolve = 20;
// The least work a question may have, in states.
constexpr std::uint64_t kFewestStatesPerQuestion = 200;
// While the oracles look for some covering path the search's turns are
// this many times shorter than theirs: on boards that are hard for the
// oracles it seldom gets far.
constexpr std::uint64_t kRootShare = 4;
// Each oracle's first turn, in states of work: most boards take a solver
// a few hundred conflicts, and one stopped early loses much of its work.
constexpr std::uint64_t kFirstOracleTurn = 2000;
// How long the search looks for the first path in the search's order once
// the oracle has found some covering path: this many states of work, plus
// a quarter of what finding that path cost; then it returns the oracle's
// path.
constexpr std::uint64_t kFirstPathWork = 1000;
constexpr std::uint64_t kFirstPathWorkPerPathWork = 4;  // divides the path's cost

// What a search with the oracle check does next, after asking about a child.
enum class Step { Enter, Skip, Unwind, Settled };

class SearchRun {
public:
    SearchRun(const SearchBoard& board, const SearchLimits& limits) : board_(board), limits_(limits) {}

    bool gaveUp() const { return gaveUp_; }
    std::uint64_t nodes() const { return nodes_; }
    std::uint64_t oracleSolves() const { return retired_.solves + (oracle_ ? oracle_->calls() : 0) + (spare_ ? spare_->calls() : 0); }
    std::uint64_t oracleConflicts() const {
        return retired_.conflicts + (oracle_ ? oracle_->conflicts() : 0) + (spare_ ? spare_->conflicts() : 0);
    }
    std::uint64_t work() const { return nodes_ + oracleCost(); }
    // True when the oracle decided the search: answer() then holds the path,
    // or nothing when there is none.
    bool settled() const { return settled_; }
    const std::vector<int>& answer() const { return witness_; }

    // Depth-first from head; on success `path` holds the walk, start first.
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
                if (questionDue()) {
                    const Step step = ask(path, cell, rest);
                    if (step == Step::Skip) continue;
                    if (step != Step::Enter) break;
                }
                if (extend(cell, rest, path)) return true;
                if (gaveUp_ || settled_ || unwindTo_ < path.size()) break;
                unwindTo_ = kNoUnwind;  // backed out to here: go on with the next child
            }
            if (!gaveUp_ && !settled_) memo_.store(head, unvisited, 0);
        }
        path.pop_back();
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
    static constexpr std::size_t kNoUnwind = ~std::size_t{0};

    std::uint64_t oracleCost() const {
        return oracleConflicts() * kStatesPerConflict + oracleSolves() * kStatesPerSolve;
    }
    // The search alone has its first states. Then it takes turns with the
    // oracles: first, with short turns of its own, while they find out
    // whether the board has a covering path at all; then at equal cost with
    // the oracle that answered, on the walk the search is in, until the
    // first path's work runs out.
    bool questionDue() const {
        if (!limits_.checks.oracle || !CompletionOracle::available()) return false;
        if (witness_.empty()) return nodes_ >= limits_.oracleAfterNodes + oracleCost() / kRootShare;
        if (!limits_.keepFirstPath && work() >= settleAt_) return true;
        return nodes_ - turnsFrom_.nodes >= oracleCost() - turnsFrom_.oracle;
    }

    Step ask(std::vector<int>& path, int cell, const BoardBits& rest) {
        using Answer = CompletionOracle::Answer;
        if (witness_.empty()) {
            // Whether the board has a covering path at all, asked of two
            // oracles whose solvers guess differently, in turn: the first
            // answer stands, and a "no" ends the search.
            if (!oracle_) {
                oracle_ = std::make_unique<CompletionOracle>(board_);
                spare_ = std::make_unique<CompletionOracle>(board_, CompletionOracle::Bias::EdgesUnused);
            }
            // Each oracle's turn twice as long as its last: a solver
            // stopped too often loses much of its progress.
            if (rootTurns_ % 2 == 0) rootAllowance_ = std::max({2 * rootAllowance_, nodes_, kFewestStatesPerQuestion, kFirstOracleTurn});
            ++rootTurns_;
            const Answer answer = oracle_->completes(std::span(path).first(1), rootAllowance_ / kStatesPerConflict);
            if (answer == Answer::Unknown) {
                std::swap(oracle_, spare_);
                return Step::Enter;
            }
            retired_ = {retired_.solves + spare_->calls(), retired_.conflicts + spare_->conflicts()};
            spare_.reset();
            if (answer == Answer::Fails) {
                settled_ = true;
                return Step::Settled;
            }
            witness_ = oracle_->witness();
            settleAt_ = work() + kFirstPathWork + oracleCost() / kFirstPathWorkPerPathWork;
            turnsFrom_ = {nodes_, oracleCost()};
            return Step::Enter;
        }
        if (!limits_.keepFirstPath && work() >= settleAt_) {
            settled_ = true;  // the oracle's path stands
            return Step::Settled;
        }
        std::size_t shared = 0;
        while (shared < path.size() && shared < witness_.size() && witness_[shared] == path[shared]) ++shared;
        // Following the oracle's last path: this child completes.
        if (shared == path.size() && cell == witness_[shared]) return Step::Enter;
        // The question may spend what the search has spent beyond the
        // oracle, and no more than is left of the first path's work.
        const std::uint64_t searched = nodes_ - turnsFrom_.nodes, asked = oracleCost() - turnsFrom_.oracle;
        std::uint64_t allowance = std::max(searched - std::min(searched, asked), kFewestStatesPerQuestion);
        // The same walk again after an unknown answer: twice the work, so
        // that few restarts of the solver are lost.
        const std::span<const int> walk = std::span(path).first(shared == path.size() ? shared : shared + 1);
        if (std::equal(walk.begin(), walk.end(), unknown_.begin(), unknown_.end()) && shared < path.size())
            allowance = std::max(allowance, 2 * unknownAllowance_);
        if (!limits_.keepFirstPath) allowance = std::min(allowance, settleAt_ - work());
        const std::uint64_t maxConflicts = std::max<std::uint64_t>(1, allowance / kStatesPerConflict);
        Answer answer;
        if (shared == path.size()) {
            // On the oracle's path, about to try a child below its next cell.
            path.push_back(cell);
            answer = oracle_->completes(path, maxConflicts);
            path.pop_back();
            if (answer == Answer::Fails) memo_.store(cell, rest, 0);
        } else {
            // Off the oracle's path since path[shared]: whether that walk
            // completes at all. The search has been below it for a while.
            answer = oracle_->completes(std::span(path).first(shared + 1), maxConflicts);
            if (answer == Answer::Fails) unwindTo_ = shared;
        }
        if (answer == Answer::Unknown && shared < path.size()) {
            unknown_.assign(walk.begin(), walk.end());
            unknownAllowance_ = allowance;
        } else {
            unknown_.clear();
        }
        if (answer == Answer::Completes) witness_ = oracle_->witness();
        if (answer != Answer::Fails) return Step::Enter;
        return shared == path.size() ? Step::Skip : Step::Unwind;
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
    const SearchLimits& limits_;
    // States already searched: in extend() every stored state failed; in
    // count() the value is the state's saturated count.
    StateMemo memo_;
    std::uint64_t nodes_ = 0;
    bool gaveUp_ = false;
    bool settled_ = false;
    // While the search backs out of a walk the oracle found no path
    // through: the length of the walk to resume at.
    std::size_t unwindTo_ = kNoUnwind;
    std::unique_ptr<CompletionOracle> oracle_;
    // Until the board is known to have a covering path: the other oracle.
    std::unique_ptr<CompletionOracle> spare_;
    // Turns the two have had, and the work of each turn.
    int rootTurns_ = 0;
    std::uint64_t rootAllowance_ = 0;
    // The work of the oracle dropped then.
    struct {
        std::uint64_t solves = 0, conflicts = 0;
    } retired_;
    // The oracle's last covering path (the answer, once settled).
    std::vector<int> witness_;
    // The work at which the search stops looking for the first path.
    std::uint64_t settleAt_ = 0;
    // The last walk the oracle could not decide, and the work it had.
    std::vector<int> unknown_;
    std::uint64_t unknownAllowance_ = 0;
    // The search's states and the oracle's cost when the turns began.
    struct {
        std::uint64_t nodes = 0, oracle = 0;
    } turnsFrom_;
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
    bool found = run.extend(board.startBit(), unvisitedAtStart(board), bits);
    if (run.settled()) {
        bits = run.answer();
        found = !bits.empty();
        result.firstPath = !found;
    }
    result.nodes = run.nodes();
    result.oracleSolves = run.oracleSolves();
    result.oracleConflicts = run.oracleConflicts();
    result.work = run.work();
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
