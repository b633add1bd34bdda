// The effort measure: the dead-end counting search against a plain
// cell-by-cell model of the same person, and the figures per world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/catalogue_verifier.h"
#include "devtools/catalogue/effort_curve.h"
#include "devtools/catalogue/random_source.h"
#include "devtools/catalogue/solving_effort.h"

namespace {

using devtools::CatalogueLevel;

// The same person, on plain arrays: the same move order (fewest onward free
// neighbours, then the tie stream's draws in ascending cell order) and the
// same give-up signs, checked cell by cell.
class ReferencePerson {
public:
    ReferencePerson(const CatalogueLevel& level, std::uint64_t tieSeed)
        : level_(level), free_(level.rows * level.columns, 1),
          random_(devtools::RandomSource::derive(tieSeed, 0x5eed)) {
        for (int b : level.blocked) free_[b] = 0;
        free_[level.start] = 0;
    }

    std::uint64_t deadEnds() {
        explore(level_.start);
        return deadEnds_;
    }

private:
    std::vector<int> neighbours(int cell) const {
        std::vector<int> out;
        const int r = cell / level_.columns, c = cell % level_.columns;
        if (r > 0) out.push_back(cell - level_.columns);
        if (c > 0) out.push_back(cell - 1);
        if (c + 1 < level_.columns) out.push_back(cell + 1);
        if (r + 1 < level_.rows) out.push_back(cell + level_.columns);
        return out;
    }
    int freeAround(int cell) const {
        int n = 0;
        for (int m : neighbours(cell)) n += free_[m];
        return n;
    }
    bool looksOpen(int head) const {
        std::vector<int> open;
        for (int cell = 0; cell < static_cast<int>(free_.size()); ++cell)
            if (free_[cell]) open.push_back(cell);
        if (open.empty()) return true;
        if (freeAround(head) == 0) return false;
        if (open.size() == 1) return true;
        int ends = 0;
        for (int cell : open) {
            const int around = freeAround(cell);
            if (around == 0) return false;
            const auto beside = neighbours(head);
            if (around == 1 && std::find(beside.begin(), beside.end(), cell) == beside.end()) ++ends;
        }
        if (ends > 1) return false;
        std::vector<char> seen(free_.size(), 0);
        std::vector<int> stack{open.front()};
        seen[open.front()] = 1;
        std::size_t reached = 0;
        while (!stack.empty()) {
            const int cell = stack.back();
            stack.pop_back();
            ++reached;
            for (int m : neighbours(cell))
                if (free_[m] && !seen[m]) seen[m] = 1, stack.push_back(m);
        }
        return reached == open.size();
    }
    bool explore(int head) {
        if (std::count(free_.begin(), free_.end(), 1) == 0) return true;
        struct Move {
            int cell, onward;
            std::uint64_t tie;
        };
        std::vector<Move> moves;
        for (int m : neighbours(head))
            if (free_[m]) {
                free_[m] = 0;  // a move's onward count leaves out the cell itself
                const int onward = freeAround(m);
                free_[m] = 1;
                moves.push_back({m, onward, random_.next()});
            }
        std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) {
            return a.onward != b.onward ? a.onward < b.onward : a.tie < b.tie;
        });
        for (const Move& move : moves) {
            free_[move.cell] = 0;
            const bool open = looksOpen(move.cell);
            if (!open) ++deadEnds_;
            const bool done = open && explore(move.cell);
            free_[move.cell] = 1;
            if (done) return true;
        }
        return false;
    }

    const CatalogueLevel& level_;
    std::vector<char> free_;
    devtools::RandomSource random_;
    std::uint64_t deadEnds_ = 0;
};

CatalogueLevel levelOf(const char* text) { return devtools::parseCatalogueLevel(text, "0"); }

TEST(SolvingEffort, DeadEndsAgreeWithAPlainModelOfThePerson) {
    // Random boards of several sizes with a covering path (made as the
    // cells a random walk leaves out), so the search ends on a path.
    devtools::RandomSource random(2027);
    int withDeadEnds = 0;
    for (int round = 0; round < 120; ++round) {
        CatalogueLevel level;
        level.rows = 3 + random.below(6);
        level.columns = 3 + random.below(6);
        const int cells = level.rows * level.columns;
        std::vector<int> walk{random.below(cells)};
        std::vector<char> on(cells, 0);
        on[walk[0]] = 1;
        for (;;) {
            const int cell = walk.back(), r = cell / level.columns, c = cell % level.columns;
            std::vector<int> next;
            if (r > 0 && !on[cell - level.columns]) next.push_back(cell - level.columns);
            if (c > 0 && !on[cell - 1]) next.push_back(cell - 1);
            if (c + 1 < level.columns && !on[cell + 1]) next.push_back(cell + 1);
            if (r + 1 < level.rows && !on[cell + level.columns]) next.push_back(cell + level.columns);
            if (next.empty()) break;
            walk.push_back(next[random.below(static_cast<int>(next.size()))]);
            on[walk.back()] = 1;
        }
        level.start = walk.front();
        for (int cell = 0; cell < cells; ++cell)
            if (!on[cell]) level.blocked.push_back(cell);
        for (std::uint64_t seed : {1u, 7u}) {
            SCOPED_TRACE(level.levelText() + " seed " + std::to_string(seed));
            const std::uint64_t expected = ReferencePerson(level, seed).deadEnds();
            EXPECT_EQ(devtools::warnsdorffDeadEnds(level, seed, 1'000'000), expected);
            withDeadEnds += expected > 0;
        }
    }
    EXPECT_GT(withDeadEnds, 20);  // the boards exercise the give-up signs
}

TEST(SolvingEffort, CasesOfKnownEffort) {
    // A corridor has a single move at every step.
    const CatalogueLevel corridor = levelOf("3,3,0,3,4");  // 0,1,2,5,8,7,6
    EXPECT_EQ(devtools::solvingEffort(corridor), 0.0);
    // The 3 x 3 example of the catalogue: from the bottom middle the first
    // move either way is forced round the ring.
    EXPECT_EQ(devtools::solvingEffort(levelOf("3,3,7,4")), 0.0);
    // A board with no covering path counts as the cap for every seed.
    const CatalogueLevel none = levelOf("3,3,1");  // five even cells, four odd, the start odd
    EXPECT_EQ(devtools::warnsdorffDeadEnds(none, 1, 50), 50u);
    EXPECT_NEAR(devtools::solvingEffort(none, 50), std::log1p(50.0), 1e-12);
}

TEST(SolvingEffort, FixedSeedsGiveTheSameEffortAndDifferentSeedsDifferentTies) {
    // A 10 x 8 board whose ties hide traps.
    const CatalogueLevel open = levelOf("10,8,35,36,46,9,59,68,42,19,23,78,65,13,41");
    EXPECT_EQ(devtools::solvingEffort(open), devtools::solvingEffort(open));
    std::vector<std::uint64_t> counts;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) counts.push_back(devtools::warnsdorffDeadEnds(open, seed, 100000));
    std::sort(counts.begin(), counts.end());
    EXPECT_NE(counts.front(), counts.back());
    double mean = 0;
    for (std::uint64_t d : counts) mean += std::log1p(static_cast<double>(d)) / 20;
    EXPECT_NEAR(devtools::solvingEffort(open), mean, 1e-12);
}

TEST(EffortCurve, RankCorrelationWithTheIndex) {
    struct Case {
        std::vector<double> values;
        double expected;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5}, 1.0},
        {{5, 4, 3, 2, 1}, -1.0},
        {{10, 20, 15, 40}, 0.8},     // ranks 0 2 1 3
        {{1, 1, 2, 2}, 0.8944},      // ties take their mean rank: 0.5 0.5 2.5 2.5
        {{3, 3, 3}, 0.0},
        {{7}, 0.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(devtools::rankCorrelationWithIndex(c.values), c.expected, 1e-4);
}

TEST(EffortCurve, FifthsTheirMediansAndTheLevelThatStandsOut) {
    std::vector<double> efforts;
    for (int i = 0; i < 10; ++i) efforts.push_back(i);
    EXPECT_EQ(devtools::fifthMedians(efforts), (std::vector<double>{0.5, 2.5, 4.5, 6.5, 8.5}));
    EXPECT_TRUE(devtools::fifthsRise(efforts));
    // One level 3 above its fifth's median: e^(3 - 0.5) times as hard.
    efforts[7] = 9;  // fifth 3 holds 6 and 9: median 7.5
    const devtools::StandOut worst = devtools::largestRatioToFifthMedian(efforts);
    EXPECT_EQ(worst.index, 7);
    EXPECT_NEAR(worst.ratio, std::exp(1.5), 1e-9);
    efforts[9] = 0;  // the last fifth's median 4 falls below the one before
    EXPECT_FALSE(devtools::fifthsRise(efforts));

    const std::string line = devtools::formatEffortLine({0, 0, 1, 1, 2, 2, 3, 3, 4, 4});
    EXPECT_NE(line.find("rank correlation with the level 0.98"), std::string::npos) << line;
    EXPECT_NE(line.find("fifths' medians 0.00 1.00 2.00 3.00 4.00"), std::string::npos) << line;
    EXPECT_NE(line.find("largest level / its fifth's median 1.0"), std::string::npos) << line;
}

}  // namespace
