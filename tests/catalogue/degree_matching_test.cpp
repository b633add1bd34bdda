#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "puzzle/search/degree_matching.h"
#include "puzzle/search/path_pruning.h"
#include "puzzle/search/search_board.h"
#include "reference_path_search.h"

namespace {

// The state of a walk that has covered `walked` (cell indices, start first).
struct WalkState {
    int head;
    puzzle::BoardBits unvisited;
    bool endEven;
};

WalkState stateAfter(const puzzle::SearchBoard& board, const std::vector<int>& walked) {
    WalkState state{board.bitOf(walked.back()), board.open(), false};
    for (int cell : walked) state.unvisited.reset(board.bitOf(cell));
    const bool headEven = board.isEven(state.head);
    state.endEven = state.unvisited.count() % 2 == 0 ? headEven : !headEven;
    return state;
}

bool matchingFits(const puzzle::SearchBoard& board, const WalkState& s) {
    return puzzle::degreeMatchingFits(board, s.head, s.unvisited, s.endEven);
}

TEST(DegreeMatching, RejectsStatesTheCheaperChecksLetThrough) {
    struct Case {
        const char* what;
        int rows, columns, start;
        std::vector<int> blocked;
    };
    const std::vector<Case> cases = {
        // Start 1 on a 4 x 3 board: corners 0 and 2 each need the head, which
        // has room for one edge only.
        {"two corners need the head", 4, 3, 1, {6}},
        // Start 2 on a 4 x 4 board without 6 and 8: every cell can get its
        // degree, but the edges that no such choice uses, once removed, leave
        // the cells in pieces (found by search over small boards).
        {"the edges no choice uses split the region", 4, 4, 2, {6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const puzzle::SearchBoard board(c.rows, c.columns, c.start, c.blocked);
        const WalkState state = stateAfter(board, {c.start});
        EXPECT_TRUE(puzzle::mayComplete(board, state.head, state.unvisited, puzzle::PruningChecks::standard()));
        EXPECT_FALSE(matchingFits(board, state));
        ReferencePathSearch reference(c.rows, c.columns, c.blocked);
        EXPECT_FALSE(reference.run(c.start, 1'000'000).has_value());
    }
}

// The check must never reject a state a covering path passes through: every
// prefix of the first path on many random boards.
TEST(DegreeMatching, AcceptsEveryStateOnACoveringPath) {
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> side(2, 6);
    int paths = 0;
    for (int i = 0; i < 3000; ++i) {
        const int rows = side(random), columns = side(random);
        std::vector<int> blocked, open;
        for (int c = 0; c < rows * columns; ++c) (random() % 100 < 12 ? blocked : open).push_back(c);
        if (open.size() < 3) continue;
        const int start = open[random() % open.size()];
        ReferencePathSearch reference(rows, columns, blocked);
        const auto path = reference.run(start, 200'000);
        if (!path) continue;
        ++paths;
        const puzzle::SearchBoard board(rows, columns, start, blocked);
        std::vector<int> walked;
        for (std::size_t k = 0; k + 1 < path->size(); ++k) {
            walked.push_back((*path)[k]);
            ASSERT_TRUE(matchingFits(board, stateAfter(board, walked)))
                << rows << "x" << columns << " start " << start << " after " << walked.size() << " cells, case " << i;
        }
    }
    EXPECT_GT(paths, 800);
}

}  // namespace
