#pragma once
#include <vector>

// Orders one world by effort (solving_effort.h): which of each place's
// alternative levels to keep, and at which index it stands. Works on the
// efforts alone; generating the alternatives and moving the levels is left
// to the catalogue generator.

namespace devtools {

struct OrderingProblem {
    // Per place (a place is a level index with its board shape and blocked
    // count): the efforts of its alternative levels, at least one.
    std::vector<std::vector<double>> efforts;
    // First index of each run of equal board shapes, ascending, from 0.
    std::vector<int> runStarts;
    // Places whose level keeps its index (alternative 0): fixed texts, levels
    // another world shares at the same index.
    std::vector<char> pinned;
    // The effort wanted at each index; when empty, the straight line below.
    std::vector<double> targets;
};

struct OrderingChoice {
    std::vector<int> alternative;  // per place: the alternative kept
    std::vector<int> placeAt;      // per level index: the place whose level stands there
};

// A level this many times as hard as its fifth's median (in 1 + dead ends)
// is the most the ordering lets stand.
constexpr double kLargestRatioToFifth = 2.9;

// The efforts should rise along the targets, by default a straight line (in
// effort, so geometrically in dead ends) from the tenth to the ninetieth
// percentile of the places' first alternatives. Each run's places are matched to the line's values at
// the run's indices by a least-cost assignment over their alternatives,
// where a run's alternatives below the median of the run before count as
// far off; then each run is sorted by effort among its unpinned indices.
// Last, a level more than kLargestRatioToFifth times its fifth's median
// takes its place's hardest alternative within that bound (and not below
// its run's floor), as long as one is left.
OrderingChoice orderByEffort(const OrderingProblem& problem);

// The efforts of a choice in level order.
std::vector<double> effortsInOrder(const OrderingProblem& problem, const OrderingChoice& choice);

}  // namespace devtools
