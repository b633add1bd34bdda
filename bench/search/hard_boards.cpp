// Random and hill-climbed boards for the search's worst-case benchmark.
#include "search/hard_boards.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "puzzle/search/covering_path_search.h"

// Advances the caller's state in place and returns it, so every draw depends on the number of
// draws before it. The state must not be 0: shifts and xors of 0 give 0, and the sequence would
// never leave it.
std::uint32_t nextRandom(std::uint32_t& state) {
    // xorshift32: the same sequence on every standard library.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Writes the fields in the order readHardBoards takes them back, so a line of this text reads as
// the same board.
std::string HardBoard::text() const {
    std::string out = std::to_string(rows) + "," + std::to_string(columns) + "," + std::to_string(start);
    for (int b : blocked) {
        out += ',';
        out += std::to_string(b);
    }
    return out;
}

// Shuffles all cell indexes, then takes the first as the start and the next ones as blocked, so
// the start is never blocked and no cell is blocked twice. A 10 x 10 board at 5 % gets 100 * 5 /
// 100 = 5 blocked cells, order[1] to order[5].
HardBoard randomBoardOfSize(int rows, int columns, int blockedPercent, std::uint32_t& state) {
    HardBoard board{rows, columns, 0, {}};
    const int cells = rows * columns;
    std::vector<int> order(cells);
    for (int c = 0; c < cells; ++c) order[c] = c;
    for (int k = cells - 1; k > 0; --k) std::swap(order[k], order[nextRandom(state) % (k + 1)]);
    // Integer division rounds down: 8 x 8 at 5 % gives 320 / 100 = 3. The floor of 1 matters only
    // on small boards, such as 4 x 4 at 5 %.
    const int blocked = std::max(1, cells * blockedPercent / 100);
    board.start = order[0];
    board.blocked.assign(order.begin() + 1, order.begin() + 1 + blocked);
    std::sort(board.blocked.begin(), board.blocked.end());
    return board;
}

// Moves one blocked cell or the start to a free cell, so the blocked count never changes. The
// board needs an open cell besides the start, or the draw below would not end.
HardBoard mutated(const HardBoard& board, std::uint32_t& state) {
    HardBoard next = board;
    const int cells = board.rows * board.columns;
    std::vector<char> taken(cells, 0);
    for (int b : board.blocked) taken[b] = 1;
    taken[board.start] = 1;
    int free;
    do free = static_cast<int>(nextRandom(state) % cells);
    while (taken[free]);
    // One draw covers the blocked cells and the start alike: with 5 blocked cells, 0 to 4 pick a
    // blocked cell and 5 picks the start.
    const int which = static_cast<int>(nextRandom(state) % (board.blocked.size() + 1));
    if (which == static_cast<int>(board.blocked.size()))
        next.start = free;
    else
        next.blocked[which] = free;
    std::sort(next.blocked.begin(), next.blocked.end());
    return next;
}

namespace {

// Whether a board passes the checks any solver makes first: the colour
// counts fit, the open cells hang together, and at most one open cell other
// than the start has a single open neighbour (none has no neighbour).
bool passesFirstChecks(const HardBoard& b) {
    const int cells = b.rows * b.columns;
    std::vector<char> open(cells, 1);
    for (int c : b.blocked) open[c] = 0;
    auto colour = [&](int c) { return (c / b.columns + c % b.columns) % 2; };
    int same = 0, other = 0, deadEnds = 0;
    std::vector<int> stack{b.start};
    std::vector<char> seen(cells, 0);
    seen[b.start] = 1;
    int reached = 0, openCount = 0;
    for (int c = 0; c < cells; ++c) {
        if (!open[c]) continue;
        ++openCount;
        (colour(c) == colour(b.start) ? same : other)++;
        const int r = c / b.columns, k = c % b.columns;
        int ways = 0;
        // A neighbour off the board becomes -1; the column tests keep c - 1 and c + 1 from
        // wrapping into the next row.
        for (int n : {r > 0 ? c - b.columns : -1, r + 1 < b.rows ? c + b.columns : -1, k > 0 ? c - 1 : -1,
                      k + 1 < b.columns ? c + 1 : -1})
            ways += n >= 0 && open[n];
        // A cell with one open neighbour can only be the path's last, and a path has one last
        // cell.
        if (c != b.start && ways < 2) ++deadEnds;
        if (ways == 0) return false;
    }
    while (!stack.empty()) {
        const int c = stack.back();
        stack.pop_back();
        ++reached;
        const int r = c / b.columns, k = c % b.columns;
        for (int n : {r > 0 ? c - b.columns : -1, r + 1 < b.rows ? c + b.columns : -1, k > 0 ? c - 1 : -1,
                      k + 1 < b.columns ? c + 1 : -1})
            if (n >= 0 && open[n] && !seen[n]) {
                // Marked when pushed, not when popped, so no cell is stacked twice and reached can
                // be compared with openCount.
                seen[n] = 1;
                stack.push_back(n);
            }
    }
    // Steps alternate colours from the start's: 61 open cells need 31 of its colour and 30 of the
    // other, 60 need 30 of each.
    return (same - other == 0 || same - other == 1) && reached == openCount && deadEnds <= 1;
}

}  // namespace

// A rejected board is redrawn from the advanced state, so changing a check or the order of draws
// changes the later boards of the same seed. The seed must not be 0.
std::vector<HardBoard> randomHardBoards(int count, std::uint32_t seed) {
    std::vector<HardBoard> boards;
    std::uint32_t state = seed;
    while (static_cast<int>(boards.size()) < count) {
        const int rows = 8 + static_cast<int>(nextRandom(state) % 9);
        const int columns = 8 + static_cast<int>(nextRandom(state) % 8);
        const int percent = 5 + static_cast<int>(nextRandom(state) % 21);
        HardBoard board = randomBoardOfSize(rows, columns, percent, state);
        if (passesFirstChecks(board)) boards.push_back(std::move(board));
    }
    return boards;
}

std::vector<HardBoard> readHardBoards(const std::string& path) {
    std::vector<HardBoard> boards;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::vector<int> numbers;
        // std::stoi throws on a field that does not begin with a number, which ends the whole
        // read; only lines of fewer than three numbers are skipped.
        for (std::string field; std::getline(fields, field, ',');) numbers.push_back(std::stoi(field));
        if (numbers.size() < 3) continue;
        boards.push_back({numbers[0], numbers[1], numbers[2], {numbers.begin() + 3, numbers.end()}});
    }
    return boards;
}

std::uint64_t statesWithEveryCheck(const HardBoard& board) {
    puzzle::SearchLimits limits;
    limits.checks = puzzle::PruningChecks::all();
    const puzzle::SearchResult r = puzzle::searchCoveringPath(board.rows, board.columns, board.start, board.blocked, limits);
    // Oracle solves count beside nodes, so work handed to the oracle still shows in the score.
    return r.nodes + r.oracleSolves;
}

std::uint64_t statesWithStandardChecks(const HardBoard& board, std::uint64_t maxNodes) {
    puzzle::SearchLimits limits;
    limits.maxNodes = maxNodes;
    return puzzle::searchCoveringPath(board.rows, board.columns, board.start, board.blocked, limits).nodes;
}
