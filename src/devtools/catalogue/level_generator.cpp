/*
 * Makes levels backwards from their answer: a random walk over the board becomes the solution and
 * the cells it misses become the blocked ones. A climber then changes the walk in small random
 * steps, keeping those that do not worsen first a cheap measure of looseness and then the number
 * of covering paths. Several climbed walks compete, and the chosen one comes first in the returned
 * list, followed by usable alternatives. Finished levels are measured afresh by one assessment
 * function, which also takes levels made elsewhere. Every random step draws on the caller's
 * source, so the order of calls shapes the result.
 */
#include "devtools/catalogue/level_generator.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "devtools/catalogue/random_walk.h"
#include "devtools/catalogue/solving_effort.h"
#include "devtools/catalogue/walk_freedom.h"
#include "devtools/catalogue/walk_tightening.h"
#include "puzzle/search/covering_path_search.h"

namespace devtools {

namespace {

// Scanning the board by cell number makes the list ascending. On six cells the walk 0, 1, 2, 5
// leaves 3 and 4. Every cell of the walk must lie in 0 … cells - 1.
std::vector<int> cellsOffWalk(const std::vector<int>& walk, int cells) {
    std::vector<char> on(cells, 0);
    for (int cell : walk) on[cell] = 1;
    std::vector<int> blocked;
    for (int cell = 0; cell < cells; ++cell)
        if (!on[cell]) blocked.push_back(cell);
    return blocked;
}

// The walk with one or two more random moves.
std::vector<int> nudged(const std::vector<int>& walk, const SlotShape& shape, RandomSource& random) {
    std::vector<int> next = walk;
    shuffleWalk(next, shape.rows, shape.columns, 1 + random.below(2), random);
    return next;
}

struct Candidate {
    std::vector<int> walk;
    std::uint64_t solutions = 0;
    int freedom = 0;
    std::uint64_t searchNodes = 0;

    // Lower is better, compared left to right: a walk with one solution and freedom 9 beats one
    // with two solutions and freedom 0. Search nodes only break ties.
    auto rank() const { return std::make_tuple(solutions, freedom, searchNodes); }
};

// One climber serves all candidates of a slot; its spending and ceiling start anew in each climb.
// It keeps references, so shape, effort and random source must outlive it.
class CandidateClimber {
public:
    CandidateClimber(const SlotShape& shape, const GeneratorEffort& effort, RandomSource& random)
        : shape_(shape), effort_(effort), random_(random) {}

    // Returns nothing only when the closing search fails to find a path, in which case the whole
    // climb is dropped.
    std::optional<Candidate> climb(int openCount) {
        Candidate c;
        c.walk = randomWalk(shape_.rows, shape_.columns, openCount, openCount * openCount, random_);
        if (effort_.tighteningSteps > 0)
            tightenWalk(c.walk, shape_.rows, shape_.columns, effort_.tighteningSteps, random_);
        c.freedom = freedomOf(c.walk);
        // First the cheap signs of other covering paths…
        for (int step = 0; step < effort_.freedomSteps && c.freedom > 0; ++step) {
            std::vector<int> next = nudged(c.walk, shape_, random_);
            const int freedom = freedomOf(next);
            // Equal freedom is accepted too, so the walk can drift sideways instead of sticking at
            // the first level stretch.
            if (freedom <= c.freedom) {
                c.walk = std::move(next);
                c.freedom = freedom;
            }
        }
        // …then the solution count itself: first the better of the walk's
        // two ends as the start, then small changes for as long as the
        // budget lasts.
        spent_ = 0;
        // Both ends are counted under the same ceiling, so their counts can be compared.
        ceiling_ = effort_.climbCeiling;
        c.solutions = countSolutions(c.walk);
        // Reversing keeps the same open and blocked cells and only moves the start to the other
        // end, which can change the number of covering paths. Freedom decides between equal
        // counts.
        std::vector<int> reversed(c.walk.rbegin(), c.walk.rend());
        const std::uint64_t reversedSolutions = countSolutions(reversed);
        const int reversedFreedom = freedomOf(reversed);
        if (std::make_pair(reversedSolutions, reversedFreedom) < std::make_pair(c.solutions, c.freedom)) {
            c.walk = std::move(reversed);
            c.solutions = reversedSolutions;
            c.freedom = reversedFreedom;
        }
        // Exact counting adds nothing to spent_, so there the number of tries is the limit.
        // Otherwise the nodes spent are, with a bound on tries because changes refused for their
        // freedom cost no nodes and could go on forever.
        const auto mayGoOn = [&](int tries) {
            if (effort_.exactCounts) return tries < effort_.countSteps;
            return spent_ < effort_.countingBudget && tries < 20000;
        };
        // One solution is the goal, since the walk itself is always one.
        for (int tries = 0; c.solutions > 1 && mayGoOn(tries); ++tries) {
            std::vector<int> next = nudged(c.walk, shape_, random_);
            const int freedom = freedomOf(next);
            // Refusing on freedom first saves the far dearer path count.
            if (freedom > c.freedom) continue;
            // Exact counts above the catalogue's cap still tell a better
            // walk from a worse one; below it the cap is all a change needs.
            ceiling_ = c.solutions < kSolutionCountCap ? kSolutionCountCap : effort_.climbCeiling;
            const std::uint64_t solutions = countSolutions(next);
            if (solutions <= c.solutions) {
                c.walk = std::move(next);
                c.freedom = freedom;
                c.solutions = solutions;
            }
        }
        puzzle::SearchLimits limits;
        limits.maxNodes = effort_.searchNodeLimit;
        // With exact counts the walk itself is the stored solution; the search
        // runs every check, as the game's solver does, and only refuses a walk
        // that solver could not answer within the limit.
        if (effort_.exactCounts) limits.checks = puzzle::PruningChecks::all();
        const std::vector<int> blocked = cellsOffWalk(c.walk, shape_.cells());
        const puzzle::SearchResult first =
            puzzle::searchCoveringPath(shape_.rows, shape_.columns, c.walk.front(), blocked, limits);
        // The walk itself covers the open cells, so a path does exist; without Found the search
        // gave up before reaching one.
        if (first.outcome != puzzle::SearchOutcome::Found) return std::nullopt;
        c.searchNodes = first.nodes;
        return c;
    }

private:
    // The measure depends on a setting that stays the same for the whole generation, so freedoms
    // being compared come from the same scale.
    int freedomOf(const std::vector<int>& walk) const {
        if (effort_.tighteningSteps > 0) return walkLooseness(walk, shape_.rows, shape_.columns);
        return walkFreedom(walk, shape_.rows, shape_.columns);
    }

    // Covering paths of the walk's level, up to the cap; a count cut short
    // by its node limit counts as more than the cap.
    std::uint64_t countSolutions(const std::vector<int>& walk) {
        const std::vector<int> blocked = cellsOffWalk(walk, shape_.cells());
        if (effort_.exactCounts)
            return puzzle::boundedPathCount(shape_.rows, shape_.columns, walk.front(), blocked, ceiling_);
        // Each count may use a quarter of the budget plus 20000 nodes: a budget of 100000 allows
        // 45000. The budget is checked only before a try, so the last count can overrun it.
        const puzzle::CountResult counted = puzzle::countCoveringPaths(
            shape_.rows, shape_.columns, walk.front(), blocked, kSolutionCountCap, effort_.countingBudget / 4 + 20000);
        spent_ += counted.nodes;
        // A count cut short ranks behind every complete one, yet two such walks compare as equal,
        // so the climb can still move on from a crowded start.
        return counted.complete ? counted.paths : kSolutionCountCap + 1;
    }

    const SlotShape& shape_;
    const GeneratorEffort& effort_;
    RandomSource& random_;
    std::uint64_t spent_ = 0;
    std::uint64_t ceiling_ = kSolutionCountCap;
};

CatalogueLevel levelOf(const Candidate& c, const SlotShape& shape) {
    CatalogueLevel level;
    level.rows = shape.rows;
    level.columns = shape.columns;
    level.start = c.walk.front();
    level.blocked = cellsOffWalk(c.walk, shape.cells());
    level.solution = c.walk;
    return level;
}

}  // namespace

// The first choice is the highest-scoring level with at most hardestWithin paths or, when there is
// none, the best by rank. The alternatives follow in the order they were made. The list is empty
// when every climb failed.
std::vector<GeneratedLevel> generateLevelChoices(const SlotShape& shape, int blockedCount,
                                                 const GeneratorEffort& effort, bool useSearchPath,
                                                 RandomSource& random) {
    CandidateClimber climber(shape, effort, random);
    std::optional<Candidate> best;
    // The walks assessed as levels, in the order they were made, and which
    // of them is the hardest with at most hardestWithin paths.
    std::vector<GeneratedLevel> assessed;
    int hardest = -1;
    // The wider of the two limits, so one assessment serves both uses. With hardestWithin 1 and
    // alternativesWithin 10, a walk with 5 paths is assessed without a difficulty score and can
    // only become an alternative.
    const std::uint64_t assessWithin = std::max(effort.hardestWithin, effort.alternativesWithin);
    // Walks counted above the cap (climbCeiling) are crowded only at that ceiling.
    const std::uint64_t crowded = std::max(kSolutionCountCap, effort.climbCeiling);
    auto stillCrowded = [&] { return !best || best->solutions >= crowded; };
    // With 8 candidates and 4 extra, eight climbs always run and up to four more follow while the
    // best is missing or crowded. A failed climb uses up its turn.
    for (int i = 0; i < effort.candidates || (i < effort.candidates + effort.extraCandidates && stillCrowded());
         ++i) {
        std::optional<Candidate> c = climber.climb(shape.cells() - blockedCount);
        if (!c) continue;
        if (c->solutions <= assessWithin) {
            assessed.push_back(assessLevel(levelOf(*c, shape), useSearchPath, effort.exactCounts,
                                           c->solutions <= effort.hardestWithin));
            const GeneratedLevel& level = assessed.back();
            if (c->solutions <= effort.hardestWithin &&
                (hardest < 0 || level.difficulty.score > assessed[hardest].difficulty.score))
                hardest = static_cast<int>(assessed.size()) - 1;
        }
        // Moves the candidate away, so this must stay the last use of c in the loop.
        if (!best || c->rank() < best->rank()) best = std::move(c);
    }
    std::vector<GeneratedLevel> choices;
    if (hardest >= 0) {
        choices.push_back(assessed[hardest]);
    } else if (best) {
        // The best walk had too many paths to compete for hardest, so its difficulty may not have
        // been measured yet; assessing it here fills that in.
        choices.push_back(assessLevel(levelOf(*best, shape), useSearchPath, effort.exactCounts));
    } else {
        return choices;
    }
    // When the first choice came from the ranking it may also be among the assessed walks;
    // comparing level texts keeps it from being listed twice.
    for (int k = 0; k < static_cast<int>(assessed.size()); ++k)
        if (k != hardest && assessed[k].solutions <= effort.alternativesWithin &&
            assessed[k].level.levelText() != choices.front().level.levelText())
            choices.push_back(std::move(assessed[k]));
    return choices;
}

std::optional<GeneratedLevel> generateLevel(const SlotShape& shape, int blockedCount, const GeneratorEffort& effort,
                                            bool useSearchPath, RandomSource& random) {
    std::vector<GeneratedLevel> choices = generateLevelChoices(shape, blockedCount, effort, useSearchPath, random);
    if (choices.empty()) return std::nullopt;
    return std::move(choices.front());
}

// A count stopped by the node limit is reported as the cap itself, while the climber reports one
// more than the cap for its own unfinished counts.
std::uint64_t countSolutionsCapped(const CatalogueLevel& level) {
    const puzzle::CountResult counted = puzzle::countCoveringPaths(level.rows, level.columns, level.start,
                                                                   level.blocked, kSolutionCountCap, kCountNodeLimit);
    return counted.complete ? counted.paths : kSolutionCountCap;
}

std::uint64_t countSolutionsExactly(const CatalogueLevel& level) {
    return puzzle::boundedPathCount(level.rows, level.columns, level.start, level.blocked, kSolutionCountCap);
}

double generatorEffort(const CatalogueLevel& level) {
    return solvingEffort(level, kGeneratorDeadEndCap, kEffortDeadEndCap);
}

// With useSearchPath the stored solution is replaced before freedom, difficulty and effort are
// taken, so they describe the level as it will be kept. Without withDifficulty the difficulty
// keeps its zero defaults.
GeneratedLevel assessLevel(CatalogueLevel level, bool useSearchPath, bool exactCount, bool withDifficulty) {
    GeneratedLevel assessed;
    const puzzle::SearchResult first =
        puzzle::searchCoveringPath(level.rows, level.columns, level.start, level.blocked);
    assessed.searchNodes = first.nodes;
    if (useSearchPath) level.solution = first.path;
    assessed.solutions = exactCount ? countSolutionsExactly(level) : countSolutionsCapped(level);
    // A search that found nothing can leave the solution empty, and then freedom keeps its
    // default.
    if (!level.solution.empty()) assessed.freedom = walkFreedom(level.solution, level.rows, level.columns);
    // The level is moved from here on, so the remaining measures read assessed.level.
    assessed.level = std::move(level);
    if (withDifficulty) assessed.difficulty = measureDifficulty(assessed.level);
    assessed.effort = generatorEffort(assessed.level);
    return assessed;
}

}  // namespace devtools
