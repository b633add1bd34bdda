// Putting one world together from its candidates (world_assembly.h).
#include "devtools/catalogue/world_assembly.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "devtools/catalogue/catalogue_places.h"
#include "devtools/catalogue/effort_curve.h"
#include "devtools/catalogue/effort_ordering.h"
#include "devtools/catalogue/solving_effort.h"

namespace devtools {

namespace {

// How far out a crowded level counts, in effort: after the levels that
// stand out by effort, before none.
constexpr double kCrowdedOut = 0.01;

}  // namespace

// Each place gets a list of options, orderByEffort picks an order and one option per place, and
// the picked levels are copied out in that order. A pinned level takes precedence over a fixed
// one, and either is its place's sole option. Every place without a pinned level needs at least
// one candidate, since front() is read unchecked.
AssembledWorld assembleWorld(int world, const std::vector<std::vector<GeneratedLevel>>& candidates,
                             const std::vector<std::optional<GeneratedLevel>>& pinned,
                             const std::vector<double>& targets) {
    OrderingProblem problem;
    problem.targets = targets;
    problem.runStarts = runStartsOf(world);
    problem.pinned.assign(kLevelsPerWorld, 0);
    // Pointers into `candidates` and `pinned`, so neither may change until the chosen levels are
    // copied out below.
    std::vector<std::vector<const GeneratedLevel*>> options(kLevelsPerWorld);
    for (int slot = 0; slot < kLevelsPerWorld; ++slot) {
        if (pinned[slot]) {
            options[slot] = {&*pinned[slot]};
        } else if (fixedLevelText(world, slot)) {
            options[slot] = {&candidates[slot].front()};
        } else {
            // A place that keeps a range end keeps its count. Elsewhere a
            // level at the count cap (which may have thousands of paths) is
            // an option only where the place has nothing tighter.
            const int blocked = static_cast<int>(candidates[slot].front().level.blocked.size());
            const bool rangeEnd = rangeEndFor(world, slot).has_value();
            const bool anyTight = std::any_of(candidates[slot].begin(), candidates[slot].end(),
                                              [](const GeneratedLevel& c) { return c.solutions < kSolutionCountCap; });
            for (const GeneratedLevel& c : candidates[slot]) {
                // The first candidate sets the blocked count and so passes this test itself, which
                // keeps the list from ending up empty.
                if (rangeEnd && static_cast<int>(c.level.blocked.size()) != blocked) continue;
                if (!rangeEnd && anyTight && c.solutions >= kSolutionCountCap) continue;
                options[slot].push_back(&c);
            }
        }
        problem.pinned[slot] = pinned[slot] || fixedLevelText(world, slot);
        problem.efforts.emplace_back();
        // Efforts keep the order of options[slot], because choice.alternative is later used as an
        // index into that list.
        for (const GeneratedLevel* c : options[slot]) problem.efforts.back().push_back(c->effort);
    }
    const OrderingChoice choice = orderByEffort(problem);
    AssembledWorld assembled{{}, choice.placeAt, problem.pinned};
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        // `i` is a position in the finished world, `place` the slot whose candidates supplied the
        // level.
        const int place = choice.placeAt[i];
        assembled.levels.push_back(*options[place][choice.alternative[place]]);
    }
    return assembled;
}

std::vector<int> placesThatStandOut(int world, const AssembledWorld& assembled, int most) {
    std::vector<double> efforts;
    for (const GeneratedLevel& level : assembled.levels) efforts.push_back(level.effort);
    const std::vector<double> medians = fifthMedians(efforts);
    std::vector<std::pair<double, int>> standing;  // how far out (in effort), place
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        if (assembled.pinned[i]) continue;
        // Efforts are means of log(1 + dead ends), so a ratio limit becomes a subtracted
        // logarithm. Were the limit 3, a level at 3.5 in a fifth with median 2.0 would be out by
        // 3.5 - 2.0 - 1.10 = 0.40.
        const double aboveFifth = efforts[i] - medians[i * 5 / kLevelsPerWorld] - std::log(kLargestRatioToFifth);
        double belowFloor = 0;
        const int start = segmentStart(world, i);
        // The first segment has no predecessor, so its levels have no floor to fall below.
        if (start > 0) {
            std::vector<double> before(efforts.begin() + segmentStart(world, start - 1), efforts.begin() + start);
            std::sort(before.begin(), before.end());
            const std::size_t n = before.size();
            // The floor is the previous segment's median: 1.0, 2.0, 3.0, 5.0 give 2.5, and a level
            // of effort 2.1 then lies 0.4 below it.
            const double floor = n % 2 ? before[n / 2] : (before[n / 2 - 1] + before[n / 2]) / 2;
            belowFloor = floor - efforts[i];
        }
        // A level at the count cap may have thousands of covering paths;
        // outside the range-end places a redraw usually finds a tight one.
        const bool crowded =
            assembled.levels[i].solutions >= kSolutionCountCap && !rangeEndFor(world, assembled.placeAt[i]);
        const double out = std::max({aboveFifth, belowFloor, crowded ? kCrowdedOut : 0.0});
        // Negated so that the ascending sort puts the farthest out first; equal distances go by
        // lower place.
        if (out > 0) standing.push_back({-out, assembled.placeAt[i]});
    }
    std::sort(standing.begin(), standing.end());
    std::vector<int> places;
    for (const auto& [negativeOut, place] : standing)
        if (static_cast<int>(places.size()) < most) places.push_back(place);
    return places;
}

std::vector<double> world0Curve(const AssembledWorld& world0) {
    std::vector<double> curve;
    for (const GeneratedLevel& level : world0.levels) curve.push_back(level.effort);
    const int first8x6 = segmentStart(0, kLevelsPerWorld - 1);
    // Positions before the last segment are flattened to that segment's first effort: with the
    // segment starting at 3, efforts 0.2, 0.5, 0.4, 1.1, 1.3 become 1.1, 1.1, 1.1, 1.1, 1.3.
    for (int i = 0; i < first8x6; ++i) curve[i] = curve[first8x6];
    return curve;
}

void sortRunsByFullEffort(int world, AssembledWorld& assembled) {
    // Pinned levels are measured again too, though they are not moved. This has to precede the
    // sorting, which compares the new values.
    for (GeneratedLevel& level : assembled.levels) level.effort = solvingEffort(level.level);
    for (int start : runStartsOf(world)) {
        int end = start + 1;
        while (end < kLevelsPerWorld && segmentStart(world, end) == start) ++end;
        std::vector<int> free;
        for (int i = start; i < end; ++i)
            if (!assembled.pinned[i]) free.push_back(i);
        // Each level travels with its place, so placeAt still names the slot it came from after
        // the sort.
        std::vector<std::pair<GeneratedLevel, int>> levels;
        for (int i : free) levels.push_back({std::move(assembled.levels[i]), assembled.placeAt[i]});
        std::stable_sort(levels.begin(), levels.end(),
                         [](const auto& a, const auto& b) { return a.first.effort < b.first.effort; });
        // Sorted levels refill only the unpinned positions: with 5 pinned in a run 4 to 7, efforts
        // 2.0, 1.5, 1.8 at 4, 6, 7 become 1.5, 1.8, 2.0.
        for (std::size_t k = 0; k < free.size(); ++k) {
            assembled.levels[free[k]] = std::move(levels[k].first);
            assembled.placeAt[free[k]] = levels[k].second;
        }
    }
}

// Greedy by position: earlier shared positions choose first, and a chosen level leaves the pool.
// The pool must hold at least as many levels as there are shared positions, since the closest one
// is dereferenced without an emptiness check. Positions that are not shared stay empty.
std::vector<std::optional<GeneratedLevel>> chooseSharedLevels(const std::vector<GeneratedLevel>& world0,
                                                              const std::vector<GeneratedLevel>& world1,
                                                              std::vector<GeneratedLevel> pool) {
    std::vector<std::optional<GeneratedLevel>> shared(kLevelsPerWorld);
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        if (!sharedWithWorld1(i)) continue;
        // Midway between both worlds' efforts at this position: 1.2 and 2.0 give 1.6, so from 1.1,
        // 1.5 and 1.9 the level at 1.5 is taken.
        const double target = (world0[i].effort + world1[i].effort) / 2;
        auto closest = std::min_element(pool.begin(), pool.end(), [&](const GeneratedLevel& a, const GeneratedLevel& b) {
            return std::abs(a.effort - target) < std::abs(b.effort - target);
        });
        shared[i] = std::move(*closest);
        // Erasing comes after the move because it invalidates `closest`.
        pool.erase(closest);
    }
    return shared;
}

}  // namespace devtools
