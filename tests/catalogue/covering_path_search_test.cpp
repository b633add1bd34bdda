#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "puzzle/search/completion_oracle.h"
#include "puzzle/search/covering_path_search.h"
#include "puzzle/search/path_pruning.h"
#include "puzzle/search/search_board.h"
#include "reference_path_search.h"

namespace {

TEST(CoveringPathSearch, FindsTheFirstPathInAscendingCellOrder) {
    // From 7 the candidates 4 (blocked), 6 and 8 come in that order: 6 first.
    EXPECT_EQ(puzzle::findCoveringPath(3, 3, 7, std::vector<int>{4}), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
    // An open 2 x 3 board from the middle of the top row: left before right
    // before bottom, so the path that goes left first wins.
    EXPECT_EQ(puzzle::findCoveringPath(2, 3, 1, std::vector<int>{}), (std::vector<int>{1, 0, 3, 4, 5, 2}));
    // A board whose only open cell is the start.
    EXPECT_EQ(puzzle::findCoveringPath(3, 3, 4, std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}), std::vector<int>{4});
}

TEST(CoveringPathSearch, ReportsNoPathAndInvalidBoards) {
    struct Case {
        const char* what;
        int rows, columns, start;
        std::vector<int> blocked;
    };
    const std::vector<Case> cases = {
        {"checkerboard colours do not fit", 3, 3, 1, {}},
        {"two dead ends", 3, 3, 4, {1, 7}},
        {"board split in two", 3, 3, 0, {1, 4, 7}},
        {"start blocked", 3, 3, 4, {4}},
        {"start off the board", 3, 3, 9, {}},
        {"board too wide", 3, 16, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const puzzle::SearchResult result = puzzle::searchCoveringPath(c.rows, c.columns, c.start, c.blocked);
        EXPECT_EQ(result.outcome, puzzle::SearchOutcome::NoPath);
        EXPECT_TRUE(result.path.empty());
    }
}

TEST(CoveringPathSearch, RepeatedOrOutsideBlockedCellsDoNotShortenThePath) {
    // Listing 4 twice must not let a path stop one cell early.
    EXPECT_EQ(puzzle::findCoveringPath(3, 3, 7, std::vector<int>{4, 4, 40}), (std::vector<int>{7, 6, 3, 0, 1, 2, 5, 8}));
}

TEST(CoveringPathSearch, GivesUpAtItsNodeLimit) {
    puzzle::SearchLimits limits;
    limits.maxNodes = 3;
    const puzzle::SearchResult result = puzzle::searchCoveringPath(6, 6, 0, std::vector<int>{}, limits);
    EXPECT_EQ(result.outcome, puzzle::SearchOutcome::NodeLimit);
    EXPECT_TRUE(result.path.empty());
}

struct RandomBoard {
    int rows, columns, start;
    std::vector<int> blocked;
};

RandomBoard randomBoard(std::mt19937& random) {
    std::uniform_int_distribution<int> side(1, 6);
    RandomBoard board{side(random), side(random), 0, {}};
    const int cells = board.rows * board.columns;
    std::uniform_int_distribution<int> density(0, 30);
    const int percent = density(random);
    std::vector<int> open;
    for (int c = 0; c < cells; ++c) {
        if (static_cast<int>(random() % 100) < percent) board.blocked.push_back(c);
        else open.push_back(c);
    }
    if (open.empty()) {
        board.blocked.pop_back();
        open.push_back(cells - 1);
    }
    board.start = open[random() % open.size()];
    return board;
}

// The oracle asked from the first state on, the search held to the first
// path however long that takes.
puzzle::SearchLimits oracleFromTheStart() {
    puzzle::SearchLimits limits;
    limits.checks = puzzle::PruningChecks::all();
    limits.oracleAfterNodes = 0;
    limits.keepFirstPath = true;
    return limits;
}

// Whether `path` starts at `start` and steps between neighbours through
// every open cell exactly once.
bool isCoveringPath(int rows, int columns, int start, const std::vector<int>& blocked, const std::vector<int>& path) {
    std::vector<char> left(rows * columns, 1);
    int open = rows * columns;
    for (int b : blocked) {
        open -= left[b];
        left[b] = 0;
    }
    if (path.empty() || path.front() != start || static_cast<int>(path.size()) != open) return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const int c = path[i];
        if (c < 0 || c >= rows * columns || !left[c]) return false;
        left[c] = 0;
        if (i == 0) continue;
        const int p = path[i - 1];
        const bool besides = p / columns == c / columns && (p - c == 1 || c - p == 1);
        if (!besides && p - c != columns && c - p != columns) return false;
    }
    return true;
}

// The fast search against the plain one over many small random boards,
// about half of them without a covering path.
// The articulation chain: once one block of the unvisited cells fails, the
// blocks judged after it must not turn the state back to "may complete".
// Start 10 on a 3 x 5 board without 0, 2, 5, 13 and 14 has no covering path;
// the loop 3-4-9-8 hangs on 8 alone.
TEST(CoveringPathSearch, AFailedBlockOfTheChainStaysFailed) {
    const puzzle::SearchBoard board(3, 5, 10, std::vector<int>{0, 2, 5, 13, 14});
    const int head = board.bitOf(10);
    puzzle::BoardBits unvisited = board.open();
    unvisited.reset(head);
    EXPECT_FALSE(puzzle::mayComplete(board, head, unvisited, puzzle::PruningChecks::standard()));
}

TEST(CoveringPathSearch, AgreesWithThePlainSearchOnRandomBoards) {
    std::mt19937 random(20240611);
    int compared = 0, withoutPath = 0;
    for (int i = 0; i < 6000; ++i) {
        const RandomBoard b = randomBoard(random);
        ReferencePathSearch reference(b.rows, b.columns, b.blocked);
        const auto expected = reference.run(b.start, 200'000);
        if (reference.gaveUp()) continue;
        ++compared;
        withoutPath += !expected.has_value();
        // Every check, as the board's solver runs it, and the standard ones
        // the catalogue tools run.
        const auto actual = puzzle::findCoveringPath(b.rows, b.columns, b.start, b.blocked);
        ASSERT_EQ(actual, expected) << "board " << b.rows << "x" << b.columns << " start " << b.start << " case " << i;
        const puzzle::SearchResult standard = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked);
        ASSERT_EQ(standard.path, expected.value_or(std::vector<int>{})) << "standard checks, case " << i;
        // The oracle asked before every child from the first state on.
        const puzzle::SearchResult oracle =
            puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, oracleFromTheStart());
        ASSERT_EQ(oracle.path, expected.value_or(std::vector<int>{})) << "oracle from the start, case " << i;
    }
    EXPECT_GT(compared, 5900);
    EXPECT_GT(withoutPath, compared * 3 / 10);
    EXPECT_LT(withoutPath, compared * 7 / 10);
}

// Boards too large for the plain search: with the oracle asked from the
// first state the path is the same as the standard checks' depth-first one.
TEST(CoveringPathSearch, TheOracleKeepsTheFirstPathOnLargerBoards) {
    std::mt19937 random(4242);
    int compared = 0, withPath = 0;
    for (int i = 0; i < 300; ++i) {
        RandomBoard b{7 + static_cast<int>(random() % 4), 7 + static_cast<int>(random() % 4), 0, {}};
        std::vector<int> open;
        for (int c = 0; c < b.rows * b.columns; ++c) (random() % 100 < 12 ? b.blocked : open).push_back(c);
        b.start = open[random() % open.size()];
        puzzle::SearchLimits standard;
        standard.maxNodes = 2'000'000;
        const puzzle::SearchResult expected = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, standard);
        if (expected.outcome == puzzle::SearchOutcome::NodeLimit) continue;
        ++compared;
        withPath += expected.outcome == puzzle::SearchOutcome::Found;
        const puzzle::SearchResult actual =
            puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, oracleFromTheStart());
        ASSERT_EQ(actual.outcome, expected.outcome) << "case " << i;
        ASSERT_EQ(actual.path, expected.path) << "case " << i;
        // Allowed to settle for the oracle's path: still a covering path,
        // and the first one whenever it says so.
        puzzle::SearchLimits settling = oracleFromTheStart();
        settling.keepFirstPath = false;
        const puzzle::SearchResult settled = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, settling);
        ASSERT_EQ(settled.outcome, expected.outcome) << "case " << i;
        if (settled.firstPath) {
            ASSERT_EQ(settled.path, expected.path) << "case " << i;
        }
        if (settled.outcome == puzzle::SearchOutcome::Found) {
            ASSERT_TRUE(isCoveringPath(b.rows, b.columns, b.start, b.blocked, settled.path)) << "case " << i;
        }
    }
    EXPECT_GT(compared, 250);
    EXPECT_GT(withPath, 20);
}

// Hard boards, climbed against earlier forms of the search: the plain
// depth-first search takes millions of states on them. The search gives a
// covering path (the same on every run) or none, as the peers do.
TEST(CoveringPathSearch, HardBoardsGetACoveringPathOrAProofOfNone) {
    struct Case {
        int rows, columns, start;
        std::vector<int> blocked;
        bool hasPath;
    };
    const std::vector<Case> cases = {
        {16, 15, 150, {87, 89, 104, 137, 148, 167, 188, 201, 204, 212, 215, 230}, true},
        {12, 12, 54, {27, 75, 98, 108, 122, 134, 143}, true},
        {15, 14, 200, {0, 8, 9, 26, 56, 142, 177, 205}, true},
        {16, 15, 41, {2, 3, 62, 66, 69, 78, 79, 88, 93, 96, 113, 115, 119, 124, 125, 156, 160, 170, 178, 179, 189, 191,
                      204, 223, 231, 236},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows * 1000 + c.start);
        puzzle::SearchLimits limits;
        limits.checks = puzzle::PruningChecks::all();
        const puzzle::SearchResult first = puzzle::searchCoveringPath(c.rows, c.columns, c.start, c.blocked, limits);
        const puzzle::SearchResult again = puzzle::searchCoveringPath(c.rows, c.columns, c.start, c.blocked, limits);
        ASSERT_EQ(first.outcome, c.hasPath ? puzzle::SearchOutcome::Found : puzzle::SearchOutcome::NoPath);
        EXPECT_EQ(first.path, again.path);
        EXPECT_EQ(first.nodes, again.nodes);
        if (c.hasPath) {
            EXPECT_TRUE(isCoveringPath(c.rows, c.columns, c.start, c.blocked, first.path));
        }
    }
}

// A question with a work limit answers as the unlimited one does, or not at
// all: random walks on a nearly open board, asked with a few conflicts.
TEST(CoveringPathSearch, ALimitedOracleQuestionIsRightOrUnknown) {
    if (!puzzle::CompletionOracle::available()) GTEST_SKIP() << "built without the SAT solver";
    const std::vector<int> blocked{12, 40, 41, 77, 95, 130};
    const puzzle::SearchBoard board(12, 12, 66, blocked);
    std::mt19937 random(9);
    int unknown = 0, decided = 0;
    for (int walkNumber = 0; walkNumber < 40; ++walkNumber) {
        std::vector<int> walk{board.startBit()};
        puzzle::BoardBits left = board.open();
        left.reset(board.startBit());
        const int length = 2 + static_cast<int>(random() % 40);
        while (static_cast<int>(walk.size()) < length) {
            puzzle::BoardBits next = board.neighbours(walk.back(), left);
            std::vector<int> choices;
            while (next.any()) choices.push_back(next.popLowest());
            if (choices.empty()) break;
            walk.push_back(choices[random() % choices.size()]);
            left.reset(walk.back());
        }
        puzzle::CompletionOracle limited(board), unlimited(board);
        const auto expected = unlimited.completes(walk);
        ASSERT_NE(expected, puzzle::CompletionOracle::Answer::Unknown);
        const auto answer = limited.completes(walk, 20);
        if (answer == puzzle::CompletionOracle::Answer::Unknown) {
            ++unknown;
            continue;
        }
        ++decided;
        ASSERT_EQ(answer, expected) << "walk " << walkNumber;
    }
    EXPECT_GT(unknown, 0);
    EXPECT_GT(decided, 0);
}

TEST(CoveringPathSearch, CountsAgreeWithThePlainSearch) {
    std::mt19937 random(77);
    for (int i = 0; i < 600; ++i) {
        const RandomBoard b = randomBoard(random);
        if (b.rows * b.columns > 25) continue;
        ReferencePathSearch reference(b.rows, b.columns, b.blocked);
        const std::uint64_t expected = reference.count(b.start, 50);
        const puzzle::CountResult actual = puzzle::countCoveringPaths(b.rows, b.columns, b.start, b.blocked, 50);
        ASSERT_TRUE(actual.complete);
        ASSERT_EQ(actual.paths, expected) << "board " << b.rows << "x" << b.columns << " start " << b.start;
        ASSERT_EQ(puzzle::boundedPathCount(b.rows, b.columns, b.start, b.blocked, 50), expected);
        // The oracle's listing of distinct paths, which the bounded count
        // falls back on for open boards.
        const puzzle::SearchBoard board(b.rows, b.columns, b.start, b.blocked);
        puzzle::CompletionOracle oracle(board);
        ASSERT_EQ(oracle.countUpTo(50), expected) << "oracle, board " << b.rows << "x" << b.columns;
    }
}

}  // namespace
