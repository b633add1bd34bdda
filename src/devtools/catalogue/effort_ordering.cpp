// The effort ordering: a target line, a least-cost match of each run's
// places to it, sorted runs, then the levels that stand out taken down.
#include "devtools/catalogue/effort_ordering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "devtools/catalogue/effort_curve.h"
#include "devtools/catalogue/least_cost_assignment.h"

namespace devtools {

namespace {

// What choosing an alternative below its run's floor costs on top of its
// distance from the target: more than any distance between efforts.
constexpr double kBelowFloor = 100;

// Interpolates between the two sorted neighbours: for five values and q = 0.1 the position is 0.4,
// four tenths of the way from the first to the second. Needs at least one value, as size() - 1
// would wrap round on an empty list.
double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * static_cast<double>(values.size() - 1);
    const std::size_t below = static_cast<std::size_t>(at);
    // The last value has no upper neighbour to interpolate towards.
    if (below + 1 >= values.size()) return values.back();
    return values[below] + (at - static_cast<double>(below)) * (values[below + 1] - values[below]);
}

// Unlike the median in effort_curve.cpp this has no answer for an empty list, so the run that
// floorOf passes in must hold at least one index.
double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The shortfall is added to the penalty so that, when every alternative lies below the floor, the
// ones nearer to it still tend to win. For target 4 and floor 3, effort 2 costs 2 + 100 + 1 = 103
// while effort 3 costs 1. An infinite negative floor never triggers the penalty, so no infinity
// enters the costs.
double cost(double effort, double target, double floor) {
    return std::abs(effort - target) + (effort < floor ? kBelowFloor + (floor - effort) : 0);
}

// Refines one choice_ in place, starting with every place at its own index with alternative 0.
// placeAt stays a permutation throughout, and levels only trade indices within their run. A pinned
// place therefore still stands at its own index at the end.
class Ordering {
public:
    explicit Ordering(const OrderingProblem& problem) : p_(problem), n_(static_cast<int>(problem.efforts.size())) {
        choice_.alternative.assign(n_, 0);
        choice_.placeAt.resize(n_);
        std::iota(choice_.placeAt.begin(), choice_.placeAt.end(), 0);
        // A run ends where the next begins, and the last one at n_. The starts must begin at 0, or
        // the leading indices would belong to no run.
        for (std::size_t r = 0; r < p_.runStarts.size(); ++r)
            runs_.push_back({p_.runStarts[r], r + 1 < p_.runStarts.size() ? p_.runStarts[r + 1] : n_});
    }

    OrderingChoice run() {
        if (n_ == 0) return choice_;
        std::vector<double> firsts;
        for (const auto& alternatives : p_.efforts) firsts.push_back(alternatives.front());
        // Cutting off a tenth at either end keeps a few extreme levels from setting the slope of
        // the line.
        const double lo = quantile(firsts, 0.1), hi = quantile(firsts, 0.9);
        for (int i = 0; i < n_; ++i)
            target_.push_back(n_ > 1 ? lo + (hi - lo) * i / (n_ - 1) : lo);
        // Given targets replace the line only when there is exactly one per index.
        if (static_cast<int>(p_.targets.size()) == n_) target_ = p_.targets;
        // Runs must be matched in order: the floor of run r is read from the alternatives already
        // settled in run r - 1.
        for (std::size_t r = 0; r < runs_.size(); ++r) matchRun(r);
        takeDownStandOuts();
        return choice_;
    }

private:
    struct Run {
        int begin, end;
    };

    double effortOf(int place) const { return p_.efforts[place][choice_.alternative[place]]; }
    bool pinned(int place) const { return !p_.pinned.empty() && p_.pinned[place]; }

    // The median effort of the run before r, below which r's levels are
    // easier than the middle of the shape the player has just left.
    double floorOf(std::size_t r) const {
        // The first run has nothing before it, so no effort is too low for it.
        if (r == 0) return -std::numeric_limits<double>::infinity();
        std::vector<double> efforts;
        for (int i = runs_[r - 1].begin; i < runs_[r - 1].end; ++i) efforts.push_back(effortOf(choice_.placeAt[i]));
        return medianOf(efforts);
    }

    // Tests an index with pinned(), which takes a place. That works because a pinned place never
    // leaves the index of the same number.
    std::vector<int> freeIndices(std::size_t r) const {
        std::vector<int> free;
        for (int i = runs_[r].begin; i < runs_[r].end; ++i)
            if (!pinned(i)) free.push_back(i);
        return free;
    }

    // The strict comparison lets the lowest-numbered alternative win a tie, so matchRun gets the
    // same alternative when it asks again after the assignment.
    int closestAlternative(int place, double target, double floor) const {
        const std::vector<double>& efforts = p_.efforts[place];
        int best = 0;
        for (int k = 1; k < static_cast<int>(efforts.size()); ++k)
            if (cost(efforts[k], target, floor) < cost(efforts[best], target, floor)) best = k;
        return best;
    }

    // Rows of the cost matrix are the run's free places and columns its free indices. Each entry
    // is the cost of the place's best alternative for that index's target. Pinned places take no
    // part and keep alternative 0.
    void matchRun(std::size_t r) {
        const std::vector<int> free = freeIndices(r);
        const double floor = floorOf(r);
        // Places of a run are free indices of it too: the shape is the run's.
        std::vector<std::vector<double>> costs(free.size(), std::vector<double>(free.size()));
        for (std::size_t a = 0; a < free.size(); ++a)
            for (std::size_t b = 0; b < free.size(); ++b) {
                const double t = target_[free[b]];
                costs[a][b] = cost(p_.efforts[free[a]][closestAlternative(free[a], t, floor)], t, floor);
            }
        const std::vector<int> assigned = leastCostAssignment(costs);
        // The assignment decides only which target each place aims at, and so its alternative. The
        // index it ends up on is settled by sortRun.
        for (std::size_t a = 0; a < free.size(); ++a)
            choice_.alternative[free[a]] = closestAlternative(free[a], target_[free[assigned[a]]], floor);
        sortRun(r);
    }

    // Collects the places on the free indices, sorts them by effort and deals them out again in
    // ascending order. With indices 4, 5, 6 and 5 pinned, only 4 and 6 can trade. Ties go by place
    // number, so the result does not depend on the earlier arrangement.
    void sortRun(std::size_t r) {
        const std::vector<int> free = freeIndices(r);
        std::vector<int> places;
        for (int i : free) places.push_back(choice_.placeAt[i]);
        std::stable_sort(places.begin(), places.end(), [&](int a, int b) {
            return effortOf(a) != effortOf(b) ? effortOf(a) < effortOf(b) : a < b;
        });
        for (std::size_t k = 0; k < free.size(); ++k) choice_.placeAt[free[k]] = places[k];
    }

    std::size_t runAt(int index) const {
        std::size_t r = 0;
        while (r + 1 < runs_.size() && runs_[r + 1].begin <= index) ++r;
        return r;
    }

    // One level that stands out too far above its fifth's median takes an
    // easier alternative of its place; false when none can.
    bool takeDownOne() {
        // Efforts and medians are taken afresh on each call, because the previous step changed an
        // effort and may have reordered a run across a fifth's border.
        const std::vector<double> efforts = effortsInOrder(p_, choice_);
        const std::vector<double> medians = fifthMedians(efforts);
        std::vector<std::pair<double, int>> standing;
        for (int f = 0; f < 5; ++f)
            for (int i = n_ * f / 5; i < n_ * (f + 1) / 5; ++i) {
                const double ratio = effortRatio(efforts[i], medians[f]);
                // The ratio is negated so that the ascending sort puts the worst level first, and
                // the lower index first among equals.
                if (ratio > kLargestRatioToFifth && !pinned(choice_.placeAt[i])) standing.push_back({-ratio, i});
            }
        std::sort(standing.begin(), standing.end());
        for (const auto& [negativeRatio, i] : standing) {
            const int place = choice_.placeAt[i];
            const std::size_t r = runAt(i);
            // The allowed ratio turned into an effort: efforts are logs, so 2.9 times as hard
            // means about 1.06 above the median.
            const double bound = medians[fifthOf(i)] + std::log(kLargestRatioToFifth);
            const double floor = floorOf(r);
            int best = -1;
            for (int k = 0; k < static_cast<int>(p_.efforts[place].size()); ++k) {
                const double e = p_.efforts[place][k];
                // Picks the hardest alternative that fits between floor and bound. It must also be
                // strictly easier than the present one, which is what keeps the steps from going
                // in circles.
                if (e <= bound && e >= floor && e < effortOf(place) && (best < 0 || e > p_.efforts[place][best]))
                    best = k;
            }
            // Nothing suitable for this place, so the next worst level gets its turn.
            if (best < 0) continue;
            choice_.alternative[place] = best;
            // The easier level may now belong earlier in its run.
            sortRun(r);
            return true;
        }
        return false;
    }

    // Uses the same bounds as the loops over fifths: of 7 levels, index 3 falls in fifth 2, which
    // covers indices 2 and 3.
    int fifthOf(int index) const {
        int f = 0;
        while (f < 4 && index >= n_ * (f + 1) / 5) ++f;
        return f;
    }

    void takeDownStandOuts() {
        // Each step lowers one place's effort, so this ends; the bound is a guard.
        for (int step = 0; step < 8 * n_ && takeDownOne(); ++step) {
        }
    }

    // Only a reference, so the problem must outlive this object.
    const OrderingProblem& p_;
    const int n_;
    std::vector<Run> runs_;
    std::vector<double> target_;
    OrderingChoice choice_;
};

}  // namespace

OrderingChoice orderByEffort(const OrderingProblem& problem) { return Ordering(problem).run(); }

// Alternatives are looked up by place and not by level index; the two differ once levels have
// moved.
std::vector<double> effortsInOrder(const OrderingProblem& problem, const OrderingChoice& choice) {
    std::vector<double> efforts;
    for (int place : choice.placeAt) efforts.push_back(problem.efforts[place][choice.alternative[place]]);
    return efforts;
}

}  // namespace devtools
