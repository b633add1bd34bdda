// The lazy SAT peer: CaDiCaL on edge variables, end variables and degree
// clauses; each model that splits into a path and cycles gets a cut per cycle.
#include "search/lazy_sat_peer.h"

#include <cadical.hpp>

#include <bit>
#include <set>

// Returns the cells in walking order from the start, or nullopt when there is no path. The solver
// first sees only local degree rules, and cuts are added until its model is one connected path.
// Returns made before the first solve leave *solves untouched.
std::optional<std::vector<int>> lazySatCoveringPath(const HardBoard& board, int* solves) {
    const int cells = board.rows * board.columns;
    std::vector<char> open(cells, 1);
    for (int b : board.blocked) open[b] = 0;
    int openCount = 0;
    for (char o : open) openCount += o;
    // A lone start has no edges, yet the degree clauses below would demand one of it.
    if (openCount == 1) return std::vector<int>{board.start};
    // The colour counts first: an alternating walk over every open cell has
    // as many of each colour, or one more of the start's. Left to the
    // solver, a board that fails this is a pigeonhole proof, which can take
    // it minutes.
    int sameAsStart = 0;
    for (int c = 0; c < cells; ++c)
        if (open[c] && ((c / board.columns + c % board.columns) % 2 ==
                        (board.start / board.columns + board.start % board.columns) % 2))
            ++sameAsStart;
    const int difference = sameAsStart - (openCount - sameAsStart);
    if (difference != 0 && difference != 1) return std::nullopt;
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    std::vector<std::pair<int, int>> edges{{-1, -1}};
    std::vector<std::vector<int>> incident(cells);  // edge variables per cell
    std::vector<std::vector<int>> other(cells);     // the neighbour across each
    // Numbered from 1, because a 0 literal ends a clause in the solver's input.
    int variables = 0;
    for (int c = 0; c < cells; ++c) {
        if (!open[c]) continue;
        const int r = c / board.columns, k = c % board.columns;
        // Looking only right and down gives each pair of neighbours one variable, which both cells
        // then list.
        for (int n : {k + 1 < board.columns ? c + 1 : -1, r + 1 < board.rows ? c + board.columns : -1}) {
            if (n < 0 || !open[n]) continue;
            edges.push_back({c, n});
            ++variables;
            incident[c].push_back(variables);
            other[c].push_back(n);
            incident[n].push_back(variables);
            other[n].push_back(c);
        }
    }
    // An end variable says the path stops at that cell. 0 marks the start and blocked cells, which
    // have none.
    std::vector<int> endOf(cells, 0), ends;
    for (int c = 0; c < cells; ++c)
        if (open[c] && c != board.start) ends.push_back(endOf[c] = ++variables);
    bool impossible = false;
    auto add = [&](const std::vector<int>& clause) {
        // An empty clause cannot be met. It arises when the start has no open neighbour, and is
        // caught here so that no solve is needed.
        if (clause.empty()) impossible = true;
        if (impossible) return;
        for (int l : clause) solver.add(l);
        solver.add(0);
    };
    // Forbids every wrong choice of a cell's edges, one clause per mask, at most 16 masks for each
    // end value. For a corner with edges a, b and end variable e, a model with e false must use
    // both, so masks 00, 01 and 10 are banned: (a b e), (-a b e), (a -b e). With e true it must
    // use exactly one, which bans 00 and 11.
    for (int c = 0; c < cells; ++c) {
        if (!open[c]) continue;
        const int k = static_cast<int>(incident[c].size());
        for (int e = 0; e <= (endOf[c] ? 1 : 0); ++e)
            for (int mask = 0; mask < (1 << k); ++mask) {
                const int want = (c == board.start || e) ? 1 : 2;
                if (std::popcount(static_cast<unsigned>(mask)) == want) continue;
                std::vector<int> clause;
                for (int i = 0; i < k; ++i) clause.push_back(mask >> i & 1 ? -incident[c][i] : incident[c][i]);
                if (endOf[c]) clause.push_back(e ? -endOf[c] : endOf[c]);
                add(clause);
            }
    }
    // This clause asks for at least one end and the pairs below allow at most one, so exactly one
    // cell is the end.
    add(ends);
    for (std::size_t i = 0; i < ends.size(); ++i)
        for (std::size_t j = i + 1; j < ends.size(); ++j) add({-ends[i], -ends[j]});
    if (impossible) return std::nullopt;
    for (int round = 1;; ++round) {
        if (solves) *solves = round;
        // 10 is the solver's code for satisfiable; any other result returns no path.
        if (solver.solve() != 10) return std::nullopt;
        // Groups the open cells by the edges the model uses.
        std::vector<int> component(cells, -1);
        std::vector<std::vector<int>> members;
        for (int c = 0; c < cells; ++c) {
            if (!open[c] || component[c] >= 0) continue;
            const int id = static_cast<int>(members.size());
            members.push_back({});
            std::vector<int> stack{c};
            component[c] = id;
            while (!stack.empty()) {
                const int v = stack.back();
                stack.pop_back();
                members[id].push_back(v);
                for (std::size_t i = 0; i < incident[v].size(); ++i)
                    if (solver.val(incident[v][i]) > 0 && component[other[v][i]] < 0) {
                        component[other[v][i]] = id;
                        stack.push_back(other[v][i]);
                    }
            }
        }
        // With one group, the start and end of degree 1 and the rest of degree 2, the used edges
        // form a single path.
        if (members.size() == 1) {
            std::vector<int> path{board.start};
            for (int previous = -1, at = board.start; static_cast<int>(path.size()) < openCount;) {
                for (std::size_t i = 0; i < incident[at].size(); ++i)
                    if (solver.val(incident[at][i]) > 0 && other[at][i] != previous) {
                        previous = at;
                        at = other[at][i];
                        break;
                    }
                path.push_back(at);
            }
            return path;
        }
        // The start's group is the path, since the two cells of degree 1 must share a group; each
        // other group is a cycle. Its cut demands a used edge leaving the group, which every
        // covering path has, so no solution is lost and this cycle cannot return. The cuts read
        // the stored groups, not solver.val, because adding a clause gives up the model.
        for (std::size_t id = 0; id < members.size(); ++id) {
            if (static_cast<int>(id) == component[board.start]) continue;
            std::vector<int> crossing;
            for (int v : members[id])
                for (std::size_t i = 0; i < incident[v].size(); ++i)
                    if (component[other[v][i]] != static_cast<int>(id)) crossing.push_back(incident[v][i]);
            if (crossing.empty()) return std::nullopt;  // the board itself is split
            add(crossing);
        }
    }
}
