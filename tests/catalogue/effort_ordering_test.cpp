// The effort ordering on made-up efforts: its assignment against brute
// force, and the promises it makes about a world's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "devtools/catalogue/effort_curve.h"
#include "devtools/catalogue/effort_ordering.h"
#include "devtools/catalogue/least_cost_assignment.h"
#include "devtools/catalogue/random_source.h"

namespace {

using devtools::OrderingChoice;
using devtools::OrderingProblem;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

TEST(LeastCostAssignment, FindsTheCheapestPermutation) {
    devtools::RandomSource random(5);
    for (int round = 0; round < 40; ++round) {
        const int n = 1 + round % 6;
        std::vector<std::vector<double>> cost(n, std::vector<double>(n));
        for (auto& row : cost)
            for (double& c : row) c = random.below(20);  // small integers: many ties
        std::vector<int> perm(n);
        std::iota(perm.begin(), perm.end(), 0);
        double best = 1e18;
        do {
            double sum = 0;
            for (int r = 0; r < n; ++r) sum += cost[r][perm[r]];
            best = std::min(best, sum);
        } while (std::next_permutation(perm.begin(), perm.end()));
        const std::vector<int> got = devtools::leastCostAssignment(cost);
        std::vector<int> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < n; ++k) ASSERT_EQ(sorted[k], k);
        double sum = 0;
        for (int r = 0; r < n; ++r) sum += cost[r][got[r]];
        EXPECT_EQ(sum, best) << "round " << round;
    }
}

// Every place once, pinned places at their own index with their first level.
void expectAValidChoice(const OrderingProblem& problem, const OrderingChoice& choice) {
    const int n = static_cast<int>(problem.efforts.size());
    std::vector<int> places = choice.placeAt;
    std::sort(places.begin(), places.end());
    for (int i = 0; i < n; ++i) ASSERT_EQ(places[i], i);
    for (int i = 0; i < n; ++i) {
        ASSERT_GE(choice.alternative[i], 0);
        ASSERT_LT(choice.alternative[i], static_cast<int>(problem.efforts[i].size()));
        if (!problem.pinned.empty() && problem.pinned[i]) {
            EXPECT_EQ(choice.placeAt[i], i);
            EXPECT_EQ(choice.alternative[i], 0);
        }
    }
    // A place stays within its run: the run holds its board shape.
    for (std::size_t r = 0; r < problem.runStarts.size(); ++r) {
        const int begin = problem.runStarts[r];
        const int end = r + 1 < problem.runStarts.size() ? problem.runStarts[r + 1] : n;
        for (int i = begin; i < end; ++i) EXPECT_TRUE(choice.placeAt[i] >= begin && choice.placeAt[i] < end);
    }
}

TEST(EffortOrdering, OneShapeRisesWithoutStandOutsWhereAlternativesAllowIt) {
    // 160 places in random order of difficulty; a tenth of them kept a
    // level far harder than the rest, with an ordinary one beside it.
    OrderingProblem problem;
    problem.runStarts = {0};
    devtools::RandomSource random(11);
    for (int i = 0; i < 160; ++i) {
        const double ordinary = 1 + random.below(4000) / 1000.0;
        if (i % 10 == 3)
            problem.efforts.push_back({ordinary + 6, ordinary, ordinary + 0.5});
        else
            problem.efforts.push_back({ordinary, ordinary + 0.3});
    }
    const OrderingChoice choice = devtools::orderByEffort(problem);
    expectAValidChoice(problem, choice);
    const std::vector<double> efforts = devtools::effortsInOrder(problem, choice);
    EXPECT_TRUE(std::is_sorted(efforts.begin(), efforts.end()));
    EXPECT_LE(devtools::largestRatioToFifthMedian(efforts).ratio, devtools::kLargestRatioToFifth + 1e-9);
    EXPECT_TRUE(devtools::fifthsRise(efforts));
}

TEST(EffortOrdering, ANewShapeStartsNoEasierThanTheMiddleOfTheOneBefore) {
    // The second shape's first levels are easy; each place also has a
    // harder one, which the ordering must take where the run begins.
    OrderingProblem problem;
    problem.runStarts = {0, 50};
    for (int i = 0; i < 50; ++i) problem.efforts.push_back({2.0 + i * 0.02});
    for (int i = 50; i < 160; ++i) problem.efforts.push_back({0.5 + (i - 50) * 0.04, 2.6 + (i - 50) * 0.03});
    const OrderingChoice choice = devtools::orderByEffort(problem);
    expectAValidChoice(problem, choice);
    const std::vector<double> efforts = devtools::effortsInOrder(problem, choice);
    EXPECT_TRUE(std::is_sorted(efforts.begin(), efforts.begin() + 50));
    EXPECT_TRUE(std::is_sorted(efforts.begin() + 50, efforts.end()));
    EXPECT_GE(efforts[50], median({efforts.begin(), efforts.begin() + 50}));
    EXPECT_GT(devtools::rankCorrelationWithIndex(efforts), 0.85);
}

TEST(EffortOrdering, PinnedLevelsKeepTheirIndexAndTheRestSortAroundThem) {
    OrderingProblem problem;
    problem.runStarts = {0};
    problem.pinned.assign(40, 0);
    for (int i = 0; i < 40; ++i) problem.efforts.push_back({static_cast<double>((i * 17) % 40) / 10, 9.0});
    problem.pinned[0] = 1;   // a fixed level, harder than its neighbours
    problem.pinned[21] = 1;  // a level shared with another world
    problem.efforts[0] = {3.0};
    const OrderingChoice choice = devtools::orderByEffort(problem);
    expectAValidChoice(problem, choice);
    std::vector<double> unpinned;
    const std::vector<double> efforts = devtools::effortsInOrder(problem, choice);
    for (int i = 0; i < 40; ++i)
        if (!problem.pinned[i]) unpinned.push_back(efforts[i]);
    EXPECT_TRUE(std::is_sorted(unpinned.begin(), unpinned.end()));
    EXPECT_EQ(efforts[0], 3.0);
    EXPECT_EQ(efforts[21], problem.efforts[21][0]);
}

}  // namespace
