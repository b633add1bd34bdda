#include "puzzle/search/completion_oracle.h"

#ifndef TESSALINE_WITHOUT_SAT_SOLVER
#include <cadical.hpp>

#include <algorithm>
#include <array>
#include <bit>

namespace puzzle {

namespace {
constexpr int kBits = BoardBits::kWords * 64;
// Cuts with more crossing edges than this get only the one-edge form.
constexpr int kLongestStrongCut = 16;
}  // namespace

// Counts the clauses the solver learns: one per conflict, the measure of its
// work that the search's limits are set in (it does not depend on the clock).
struct ConflictCounter : CaDiCaL::Learner {
    std::uint64_t learnt = 0;
    bool learning(int) override {
        ++learnt;
        return false;  // the clause itself is not wanted
    }
    void learn(int) override {}
};

struct CompletionOracle::Model {
    CaDiCaL::Solver solver;
    ConflictCounter conflicts;
    std::array<int, kBits> right{};  // edge to bit + 1, 0: none
    std::array<int, kBits> down{};   // edge to bit + 16, 0: none
    std::array<int, kBits> end{};    // "the path ends on this cell", 0: it cannot
    std::vector<std::array<int, 2>> edgeCells;  // by variable; index 0 unused
    int variables = 0;
    bool empty = false;  // no covering path at all (found while building)

    int newVariable() { return ++variables; }
    void clause(std::initializer_list<int> literals) {
        for (int l : literals) solver.add(l);
        solver.add(0);
    }
    void clause(const std::vector<int>& literals) {
        // An empty clause (a cell that cannot get its degree) rules out
        // every covering path; the solver is spared it.
        if (literals.empty()) empty = true;
        if (empty) return;
        for (int l : literals) solver.add(l);
        solver.add(0);
    }
};

bool CompletionOracle::available() { return true; }

CompletionOracle::CompletionOracle(const SearchBoard& board, Bias bias)
    : board_(board), model_(std::make_unique<Model>()) {
    Model& m = *model_;
    // A clause the solver finds false at once (a cut or an excluded path with
    // only forced edges) just means "no more paths": nothing to print.
    m.solver.set("quiet", 1);
    if (bias == Bias::EdgesUnused) m.solver.set("phase", 0);
    m.solver.connect_learner(&m.conflicts);
    m.edgeCells.push_back({-1, -1});
    const BoardBits open = board.open();
    const int start = board.startBit();
    for (BoardBits cells = open; cells.any();) {
        const int a = cells.popLowest();
        if (a + 1 < kBits && open.test(a + 1)) {
            m.right[a] = m.newVariable();
            m.edgeCells.push_back({a, a + 1});
        }
        if (a + BoardBits::kStride < kBits && open.test(a + BoardBits::kStride)) {
            m.down[a] = m.newVariable();
            m.edgeCells.push_back({a, a + BoardBits::kStride});
        }
    }
    // A walk over all open cells alternates colours, which fixes the colour
    // of its last cell; only cells of that colour get an end variable.
    const bool startEven = board.isEven(start);
    const bool endEven = (board.openCount() % 2 == 1) ? startEven : !startEven;
    std::vector<int> ends;
    for (BoardBits cells = open; cells.any();) {
        const int a = cells.popLowest();
        if (a != start && board.isEven(a) == endEven) {
            m.end[a] = m.newVariable();
            ends.push_back(m.end[a]);
        }
    }
    if (ends.empty()) {
        m.empty = true;
        return;
    }
    // Degrees: the start 1, the last cell 1, every other cell 2. Each
    // assignment of a cell's edges (and end variable) that breaks this is
    // excluded by one clause.
    for (BoardBits cells = open; cells.any();) {
        const int a = cells.popLowest();
        std::vector<int> incident;
        for (int b : {a - BoardBits::kStride, a - 1, a + 1, a + BoardBits::kStride})
            if (b >= 0 && b < kBits && open.test(b)) incident.push_back(edgeVariable(a, b));
        const int k = static_cast<int>(incident.size());
        for (int endValue = 0; endValue <= (m.end[a] ? 1 : 0); ++endValue) {
            const int wanted = (a == start || endValue) ? 1 : 2;
            for (int mask = 0; mask < (1 << k); ++mask) {
                if (std::popcount(static_cast<unsigned>(mask)) == wanted) continue;
                std::vector<int> c;
                for (int i = 0; i < k; ++i) c.push_back(mask >> i & 1 ? -incident[i] : incident[i]);
                if (m.end[a]) c.push_back(endValue ? -m.end[a] : m.end[a]);
                m.clause(c);
            }
        }
    }
    // No 2 x 2 square of open cells is a cycle of the path: not all four of
    // its edges.
    for (BoardBits cells = open; cells.any();) {
        const int a = cells.popLowest();
        const int b = a + 1, c = a + BoardBits::kStride, d = c + 1;
        if (d < kBits && open.test(b) && open.test(c) && open.test(d))
            m.clause({-m.right[a], -m.down[a], -m.down[b], -m.right[c]});
    }
    // Exactly one last cell: at least one, and at most one by a sequential counter.
    m.clause(ends);
    int previous = 0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (previous) m.clause({-ends[i], -previous});
        if (i + 1 == ends.size()) break;
        const int counter = m.newVariable();
        m.clause({-ends[i], counter});
        if (previous) m.clause({-previous, counter});
        previous = counter;
    }
}

CompletionOracle::~CompletionOracle() = default;

int CompletionOracle::edgeVariable(int a, int b) const {
    if (a > b) std::swap(a, b);
    return b == a + 1 ? model_->right[a] : model_->down[a];
}

CompletionOracle::Answer CompletionOracle::solveWithCuts(std::span<const int> assumptions,
                                                         std::uint64_t maxConflicts) {
    Model& m = *model_;
    if (m.empty) return Answer::Fails;
    const BoardBits open = board_.open();
    const int start = board_.startBit();
    const std::uint64_t limit = maxConflicts ? m.conflicts.learnt + maxConflicts : 0;
    for (;;) {
        if (limit) {
            if (m.conflicts.learnt >= limit) return Answer::Unknown;
            m.solver.limit("conflicts", static_cast<int>(std::min<std::uint64_t>(limit - m.conflicts.learnt, 1u << 30)));
        }
        ++calls_;
        for (int l : assumptions) m.solver.assume(l);
        const int status = m.solver.solve();
        if (status == 0) return Answer::Unknown;
        if (status != 10) return Answer::Fails;
        // The chosen edges: the start's component is a path, the rest cycles.
        std::array<std::array<int, 2>, kBits> next{};
        for (int v = 1; v < static_cast<int>(m.edgeCells.size()); ++v) {
            if (m.solver.val(v) <= 0) continue;
            const auto [a, b] = m.edgeCells[v];
            next[a][next[a][0] ? 1 : 0] = b + 1;
            next[b][next[b][0] ? 1 : 0] = a + 1;
        }
        auto component = [&](int from, std::vector<int>* order) {
            BoardBits cells = BoardBits::single(from);
            if (order) order->assign(1, from);
            for (int previous = -1, at = from;;) {
                int step = -1;
                for (int k : next[at])
                    if (k && k - 1 != previous && !cells.test(k - 1)) step = k - 1;
                if (step < 0) return cells;
                cells.set(step);
                if (order) order->push_back(step);
                previous = at;
                at = step;
            }
        };
        const BoardBits path = component(start, &witness_);
        if (path == open) return Answer::Completes;
        // Every covering path leaves each set of cells without the start by
        // at least one edge, and by two unless it ends inside.
        auto cut = [&](const BoardBits& cells) {
            std::vector<int> crossing, endsInside;
            for (BoardBits left = cells; left.any();) {
                const int a = left.popLowest();
                if (m.end[a]) endsInside.push_back(m.end[a]);
                for (int b : {a - BoardBits::kStride, a - 1, a + 1, a + BoardBits::kStride})
                    if (b >= 0 && b < kBits && open.test(b) && !cells.test(b)) crossing.push_back(edgeVariable(a, b));
            }
            if (crossing.empty()) {
                // Cells the board itself cuts off: no covering path at all.
                m.empty = true;
                return;
            }
            m.clause(crossing);
            if (static_cast<int>(crossing.size()) > kLongestStrongCut) return;
            for (std::size_t i = 0; i < crossing.size(); ++i) {
                std::vector<int> c{-crossing[i]};
                for (std::size_t j = 0; j < crossing.size(); ++j)
                    if (j != i) c.push_back(crossing[j]);
                c.insert(c.end(), endsInside.begin(), endsInside.end());
                m.clause(c);
            }
        };
        BoardBits rest = open & ~path;
        int cycles = 0;
        for (BoardBits left = rest; left.any(); ++cycles) {
            const BoardBits cycle = component(left.lowest(), nullptr);
            cut(cycle);
            left = left & ~cycle;
        }
        if (cycles > 1) cut(rest);
        if (m.empty) return Answer::Fails;
    }
}

CompletionOracle::Answer CompletionOracle::completes(std::span<const int> walk, std::uint64_t maxConflicts) {
    if (static_cast<int>(walk.size()) == board_.openCount()) {
        witness_.assign(walk.begin(), walk.end());
        return Answer::Completes;
    }
    if (model_->empty) return Answer::Fails;
    std::vector<int> assumptions;
    assumptions.reserve(walk.size());
    for (std::size_t i = 1; i < walk.size(); ++i) assumptions.push_back(edgeVariable(walk[i - 1], walk[i]));
    return solveWithCuts(assumptions, maxConflicts);
}

std::uint64_t CompletionOracle::conflicts() const { return model_->conflicts.learnt; }

std::uint64_t CompletionOracle::countUpTo(std::uint64_t cap) {
    if (board_.openCount() == 1) return cap > 0 ? 1 : 0;
    if (model_->empty) return 0;
    std::uint64_t found = 0;
    while (found < cap && solveWithCuts({}, 0) == Answer::Completes) {
        ++found;
        // The path's edges fix it, so leaving one of them out excludes just it.
        std::vector<int> exclude;
        for (std::size_t i = 1; i < witness_.size(); ++i) exclude.push_back(-edgeVariable(witness_[i - 1], witness_[i]));
        model_->clause(exclude);
    }
    return found;
}

}  // namespace puzzle

#else  // A build without the solver: an oracle that rules nothing out.

namespace puzzle {

struct CompletionOracle::Model {};

bool CompletionOracle::available() { return false; }
CompletionOracle::CompletionOracle(const SearchBoard& board, Bias) : board_(board) {}
CompletionOracle::~CompletionOracle() = default;
CompletionOracle::Answer CompletionOracle::completes(std::span<const int>, std::uint64_t) { return Answer::Unknown; }
std::uint64_t CompletionOracle::countUpTo(std::uint64_t) { return 0; }
std::uint64_t CompletionOracle::conflicts() const { return 0; }
CompletionOracle::Answer CompletionOracle::solveWithCuts(std::span<const int>, std::uint64_t) {
    return Answer::Unknown;
}
int CompletionOracle::edgeVariable(int, int) const { return 0; }

}  // namespace puzzle

#endif
