#pragma once
#include <vector>

// Figures on a world's efforts in level order (solving_effort.h): whether
// they rise with the level index, and the levels that stand out. Shared by
// the verifier, which prints them, and the generator, which orders by them.

namespace devtools {

// Spearman's rank correlation of the values with their index (ties take
// their mean rank); 0 for fewer than two values or all equal.
double rankCorrelationWithIndex(const std::vector<double>& values);

// The median of each fifth of the values, in order (fifth f holds the
// indices n*f/5 … n*(f+1)/5 - 1); the mean of the middle two in an even fifth.
std::vector<double> fifthMedians(const std::vector<double>& values);

// Efforts are logs of (1 + dead ends), so a level is `ratio` times as hard
// as another when its effort exceeds the other's by log(ratio).
double effortRatio(double effort, double than);

struct StandOut {
    int index = -1;    // the level that stands out most above its fifth's median
    double ratio = 0;  // its effortRatio to that median
};
StandOut largestRatioToFifthMedian(const std::vector<double>& efforts);

// Whether each fifth's median lies above the one before.
bool fifthsRise(const std::vector<double>& efforts);

}  // namespace devtools
