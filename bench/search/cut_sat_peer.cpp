// The cut SAT peer: see cut_sat_peer.h. Cells are row * columns + column; the
// returned path starts at the start cell.
#include "search/cut_sat_peer.h"

#include <cadical.hpp>

#include <bit>

namespace {

// Answers two questions about a cell index: whether the cell is open (1) or blocked (0), and its
// chessboard colour, the parity of row plus column. Side neighbours always differ in colour, and
// the end-cell check below rests on that.
struct Grid {
    int rows, columns, start;
    std::vector<char> open;
    int colour(int c) const { return (c / columns + c % columns) % 2; }
};

}  // namespace

// Returns the open cells in path order from board.start, or nullopt when no covering path exists.
// Cheap counting comes first, then one solver is kept through a loop of solve, split the model
// into components, add cuts and solve again. The start must be a valid cell index, since it is
// used unchecked. solves may be null; otherwise it receives the number of solver calls, 0 when
// counting or clause building already settles the answer.
std::optional<std::vector<int>> cutSatCoveringPath(const HardBoard& board, int* solves) {
    if (solves) *solves = 0;
    const int cells = board.rows * board.columns;
    Grid g{board.rows, board.columns, board.start, std::vector<char>(cells, 1)};
    // Indices outside the board are skipped, and a repeated one changes nothing.
    for (int b : board.blocked)
        if (b >= 0 && b < cells) g.open[b] = 0;
    int openCount = 0, sameAsStart = 0;
    for (int c = 0; c < cells; ++c)
        if (g.open[c]) {
            ++openCount;
            sameAsStart += g.colour(c) == g.colour(g.start);
        }
    // A lone cell has no edge, so the degree rule of 1 at the start would wrongly refuse it; it is
    // answered here.
    if (openCount == 1) return std::vector<int>{g.start};
    // Colours alternate along the path: as many of each, or one more of the
    // start's, and then the last cell's colour is fixed.
    const int difference = sameAsStart - (openCount - sameAsStart);
    // An open 3 x 3 board has 5 cells of the corner colour and 4 of the other. From a corner the
    // difference is 1 and the path ends on the corner colour; from cell 1 it is -1 and no path
    // exists.
    if (difference != 0 && difference != 1) return std::nullopt;
    const int endColour = difference == 1 ? g.colour(g.start) : 1 - g.colour(g.start);

    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    int variables = 0;
    std::vector<std::vector<int>> incident(cells), across(cells);
    for (int c = 0; c < cells; ++c) {
        if (!g.open[c]) continue;
        const int r = c / g.columns, k = c % g.columns;
        // Looking just right and down gives each edge one variable, which is then filed under both
        // of its cells. The column test stops the last cell of a row from joining the first of the
        // next.
        for (int n : {k + 1 < g.columns ? c + 1 : -1, r + 1 < g.rows ? c + g.columns : -1}) {
            if (n < 0 || !g.open[n]) continue;
            ++variables;
            incident[c].push_back(variables);
            across[c].push_back(n);
            incident[n].push_back(variables);
            across[n].push_back(c);
        }
    }
    // 0 in endOf means the cell cannot be the end. It never clashes with a variable, because
    // numbering starts at 1 and the solver takes 0 as the end of a clause.
    std::vector<int> endOf(cells, 0), ends;
    for (int c = 0; c < cells; ++c)
        if (g.open[c] && c != g.start && g.colour(c) == endColour) ends.push_back(endOf[c] = ++variables);
    bool impossible = ends.empty();
    // An empty clause can never be satisfied, so it is remembered in impossible instead of being
    // sent to the solver, and later clauses are dropped.
    auto add = [&](const std::vector<int>& clause) {
        if (clause.empty()) impossible = true;
        if (impossible) return;
        for (int l : clause) solver.add(l);
        solver.add(0);
    };
    // Degree: 1 at the start and at the end, 2 elsewhere; every wrong
    // assignment of a cell's (at most four) edges is one excluded clause.
    for (int c = 0; c < cells; ++c) {
        if (!g.open[c]) continue;
        const int k = static_cast<int>(incident[c].size());
        // A possible end is handled twice: e = 0 asks for degree 2 while its end variable is
        // false, e = 1 for degree 1 while it is true.
        for (int e = 0; e <= (endOf[c] ? 1 : 0); ++e)
            for (int mask = 0; mask < (1 << k); ++mask) {
                const int want = (c == g.start || e) ? 1 : 2;
                if (std::popcount(static_cast<unsigned>(mask)) == want) continue;
                std::vector<int> clause;
                // The clause is false exactly when the edges match mask. A cell with edges a and b
                // that needs degree 2 gets (a or b), (not a or b) and (a or not b), which leaves
                // only both edges used.
                for (int i = 0; i < k; ++i) clause.push_back(mask >> i & 1 ? -incident[c][i] : incident[c][i]);
                if (endOf[c]) clause.push_back(e ? -endOf[c] : endOf[c]);
                add(clause);
            }
    }
    // Exactly one end: at least one, at most one by a sequential counter.
    add(ends);
    // previous is the variable that must be true once an earlier end is chosen, 0 before there is
    // one. For ends a, b, c: a sets s1, b forbids s1, b or s1 sets s2, and c forbids s2. The last
    // end needs no counter of its own.
    for (std::size_t i = 0, previous = 0; i < ends.size(); ++i) {
        if (previous) add({-ends[i], -static_cast<int>(previous)});
        if (i + 1 == ends.size()) break;
        const int counter = ++variables;
        add({-ends[i], counter});
        if (previous) add({-static_cast<int>(previous), counter});
        previous = static_cast<std::size_t>(counter);
    }
    if (impossible) return std::nullopt;

    std::vector<int> component(cells);
    for (;;) {
        if (solves) ++*solves;
        // 10 is the solver's code for satisfiable. Cuts added in earlier rounds stay in force, so
        // a failure here means no covering path is left.
        if (solver.solve() != 10) return std::nullopt;
        std::fill(component.begin(), component.end(), -1);
        std::vector<std::vector<int>> members;
        // Flood fill along the edges the model uses. The degrees make the start's component a path
        // to the chosen end and every other component a closed cycle. Model values must be read
        // before the next clause is added, so the cuts below work from component instead.
        for (int c = 0; c < cells; ++c) {
            if (!g.open[c] || component[c] >= 0) continue;
            const int id = static_cast<int>(members.size());
            members.emplace_back();
            std::vector<int> stack{c};
            component[c] = id;
            while (!stack.empty()) {
                const int v = stack.back();
                stack.pop_back();
                members[id].push_back(v);
                for (std::size_t i = 0; i < incident[v].size(); ++i)
                    if (solver.val(incident[v][i]) > 0 && component[across[v][i]] < 0) {
                        component[across[v][i]] = id;
                        stack.push_back(across[v][i]);
                    }
            }
        }
        if (members.size() == 1) {
            std::vector<int> path{g.start};
            // The start has one used edge and each inner cell two, so the edge not leading back is
            // the way on. Stopping at openCount cells means no step is tried from the end.
            for (int previous = -1, at = g.start; static_cast<int>(path.size()) < openCount;) {
                for (std::size_t i = 0; i < incident[at].size(); ++i)
                    if (solver.val(incident[at][i]) > 0 && across[at][i] != previous) {
                        previous = at;
                        at = across[at][i];
                        break;
                    }
                path.push_back(at);
            }
            return path;
        }
        // Each cycle C: the path enters C, so some edge crosses its border,
        // and it leaves again (a second crossing edge) unless it ends in C.
        for (std::size_t id = 0; id < members.size(); ++id) {
            if (static_cast<int>(id) == component[g.start]) continue;
            std::vector<int> crossing, endsInside;
            for (int v : members[id]) {
                if (endOf[v]) endsInside.push_back(endOf[v]);
                for (std::size_t i = 0; i < incident[v].size(); ++i)
                    if (component[across[v][i]] != static_cast<int>(id)) crossing.push_back(incident[v][i]);
            }
            if (crossing.empty()) return std::nullopt;  // the board itself is split
            // The current model uses none of these edges, so this clause rules it out and each
            // round must produce a different model.
            add(crossing);
            for (std::size_t i = 0; i < crossing.size(); ++i) {
                std::vector<int> clause{-crossing[i]};
                for (std::size_t j = 0; j < crossing.size(); ++j)
                    if (j != i) clause.push_back(crossing[j]);
                clause.insert(clause.end(), endsInside.begin(), endsInside.end());
                // With crossing edges a and b and no possible end inside, the clauses force both
                // to be used. An end variable inside the cycle lets a single crossing be enough.
                add(clause);
            }
        }
    }
}
