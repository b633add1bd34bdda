#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/catalogue_shape.h"
#include "devtools/catalogue/level_difficulty.h"
#include "devtools/catalogue/random_source.h"

namespace devtools {

// How much work goes into one place of the catalogue. All budgets count
// search states, never time, so a seed always gives the same levels.
struct GeneratorEffort {
    int candidates = 4;                    // independent walks tried
    int freedomSteps = 3000;               // moves tried while removing local freedom
    std::uint64_t countingBudget = 60000;  // search states spent lowering the solution count
    std::uint64_t searchNodeLimit = 3000;  // a level whose first path takes more is refused
    // Walks tried beyond `candidates` for as long as every one so far has
    // kSolutionCountCap covering paths or more (climbCeiling or more when
    // that is higher).
    int extraCandidates = 0;
    // Counts covering paths exactly (puzzle::boundedPathCount) instead of
    // within countingBudget states, and spends `countSteps` counted changes
    // per walk on lowering the count. Off for worlds 0 … 3, whose levels
    // were made with the state-budget counts and must stay as they are.
    bool exactCounts = false;
    int countSteps = 0;
    // With exact counts, walks at or above the cap are counted up to this
    // many, so that the climb can tell them apart.
    std::uint64_t climbCeiling = 64;
    // Walk moves spent first on placing the blocked cells on purpose
    // (tightenWalk); with them, walkLooseness replaces walkFreedom as the
    // measure of local freedom throughout.
    int tighteningSteps = 0;
    // Of the walks with at most this many covering paths, the one of highest
    // difficulty is kept; 0 (or no such walk): the one of fewest paths.
    std::uint64_t hardestWithin = 0;
    // The other walks with at most this many covering paths are kept too, as
    // alternatives the catalogue may take instead to shape its effort curve.
    std::uint64_t alternativesWithin = 0;
};

// A level's effort is measured with at most this many dead ends per
// tie-break seed, which bounds the time a candidate can take; a seed that
// reaches it counts as the verifier's cap (kEffortDeadEndCap), so such a
// level ranks no easier than the verifier finds it. Far beyond any level a
// world keeps.
constexpr std::uint64_t kGeneratorDeadEndCap = 20'000;

// solvingEffort as the generator measures it.
double generatorEffort(const CatalogueLevel& level);

// Solutions are counted up to this many, with at most kCountNodeLimit
// search states; a count cut short by that limit reads as the cap.
constexpr std::uint64_t kSolutionCountCap = 64;
constexpr std::uint64_t kCountNodeLimit = 2'000'000;

std::uint64_t countSolutionsCapped(const CatalogueLevel& level);
// min(covering paths, kSolutionCountCap), exact.
std::uint64_t countSolutionsExactly(const CatalogueLevel& level);

struct GeneratedLevel {
    CatalogueLevel level;          // blocked cells ascending
    std::uint64_t solutions = 0;   // min(covering paths, kSolutionCountCap)
    int freedom = 0;               // walkFreedom of the walk
    std::uint64_t searchNodes = 0; // states the search takes to its first path
    LevelDifficulty difficulty;
    double effort = 0;             // generatorEffort (the kept levels: the full solvingEffort)
};

// A level of the given size with `blockedCount` blocked cells: a random walk
// of the open-cell count, reshaped to leave as few other covering paths as
// the effort allows; the best of several candidates. Nothing when no
// candidate kept the search within its node limit. The stored solution is
// the search's first path when `useSearchPath`, else the walk itself.
std::optional<GeneratedLevel> generateLevel(const SlotShape& shape, int blockedCount, const GeneratorEffort& effort,
                                            bool useSearchPath, RandomSource& random);

// The same level first, then the alternatives (alternativesWithin) in the
// order their walks were made; empty when generateLevel gives nothing.
std::vector<GeneratedLevel> generateLevelChoices(const SlotShape& shape, int blockedCount,
                                                 const GeneratorEffort& effort, bool useSearchPath,
                                                 RandomSource& random);

// Fills in solutions, search nodes, effort and difficulty for a given level,
// whose solution is replaced by the search's first path when
// `useSearchPath`. Counts are exact with `exactCount`, else within
// kCountNodeLimit states. Without `withDifficulty` the difficulty stays
// empty: it is the slowest part on open boards, and only the choice of the
// hardest walk needs it.
GeneratedLevel assessLevel(CatalogueLevel level, bool useSearchPath, bool exactCount = false,
                           bool withDifficulty = true);

}  // namespace devtools
