// Rank correlation and fifth medians of a world's efforts.
#include "devtools/catalogue/effort_curve.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace devtools {

namespace {

// Sorts positions rather than values, so each rank can be written back to where its value stood.
// Ranks count from 0 and equal values share the mean of the places they fill: {3, 1, 3} gives
// {1.5, 0, 1.5}.
std::vector<double> meanRanks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
        const double rank = (static_cast<double>(i) + static_cast<double>(j)) / 2;
        for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = rank;
        i = j + 1;
    }
    return ranks;
}

// Works on a copy because it sorts. An empty list gives 0, which fifthMedians meets whenever there
// are fewer than five values.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

double rankCorrelationWithIndex(const std::vector<double>& values) {
    const std::size_t n = values.size();
    if (n < 2) return 0;
    const std::vector<double> ranks = meanRanks(values);
    // The mean of 0 … n-1. Sharing ranks among ties leaves their sum unchanged, so this is the
    // mean of the ranks as well as of the indices.
    const double meanRank = (static_cast<double>(n) - 1) / 2;
    double cross = 0, spreadIndex = 0, spreadValue = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double di = static_cast<double>(i) - meanRank, dv = ranks[i] - meanRank;
        cross += di * dv;
        spreadIndex += di * di;
        spreadValue += dv * dv;
    }
    // With all values equal every rank sits on the mean, and the division below would be 0/0.
    if (spreadValue == 0) return 0;
    return cross / std::sqrt(spreadIndex * spreadValue);
}

// The integer bounds leave no gap or overlap when n is not a multiple of five: 7 values are cut at
// 0, 1, 2, 4, 5, 7.
std::vector<double> fifthMedians(const std::vector<double>& values) {
    const std::size_t n = values.size();
    std::vector<double> medians;
    for (std::size_t f = 0; f < 5; ++f)
        medians.push_back(median({values.begin() + static_cast<std::ptrdiff_t>(n * f / 5),
                                  values.begin() + static_cast<std::ptrdiff_t>(n * (f + 1) / 5)}));
    return medians;
}

double effortRatio(double effort, double than) { return std::exp(effort - than); }

// The strict comparison keeps the earliest index among equal ratios; with no efforts the index
// stays -1.
StandOut largestRatioToFifthMedian(const std::vector<double>& efforts) {
    const std::size_t n = efforts.size();
    const std::vector<double> medians = fifthMedians(efforts);
    StandOut worst;
    for (std::size_t f = 0; f < 5; ++f)
        for (std::size_t i = n * f / 5; i < n * (f + 1) / 5; ++i) {
            const double ratio = effortRatio(efforts[i], medians[f]);
            if (worst.index < 0 || ratio > worst.ratio) worst = {static_cast<int>(i), ratio};
        }
    return worst;
}

// Equal neighbouring medians count as not rising, so an empty list gives false.
bool fifthsRise(const std::vector<double>& efforts) {
    const std::vector<double> medians = fifthMedians(efforts);
    for (std::size_t f = 1; f < medians.size(); ++f)
        if (!(medians[f] > medians[f - 1])) return false;
    return true;
}

}  // namespace devtools
