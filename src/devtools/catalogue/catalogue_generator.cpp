#include "devtools/catalogue/catalogue_generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "devtools/catalogue/catalogue_places.h"
#include "devtools/catalogue/random_source.h"
#include "devtools/catalogue/world_assembly.h"

namespace devtools {

namespace {

// Extra world-1 levels generated to serve as the levels worlds 0 and 1 share.
constexpr int kSharedPoolSize = kSharedLevelCount * 4;
constexpr int kSmallBoardVariants = 4;
// Job variants from this one on make the shared pool.
constexpr int kSharedPoolVariant = 100;
// Job variants from this one on are redraws of places whose levels stood out
// (too hard for their fifth, or easier than the shape before): up to
// kRedrawRounds rounds, each with up to kMostRedrawnPlaces places a world.
constexpr int kRedrawVariant = 1000;
constexpr int kRedrawRounds = 3;
constexpr int kMostRedrawnPlaces = 24;

// Longest texts the catalogue holds.
constexpr std::size_t kLongestLevelText = 120;
constexpr std::size_t kLongestSolutionText = 404;

// One level to generate: for place `slot` of `world`, candidate `variant`.
struct Job {
    int world;
    int slot;
    int variant;
};

// Levels generated independently for each place (each with its own seed);
// with the alternatives each keeps, they are what the effort ordering
// chooses from. The small boards of worlds 0 … 3 are cheap and need several
// to reach both ends of their curve; on the large boards the alternatives
// of one level and the redraws of the places that stand out are enough.
int variantsPerPlace(int world, int slot) {
    // World 0's boards of one level each stand between the fixed second
    // level and the long 8 x 6 run: each must be no easier than the one
    // before, and the run no easier than the last, so they take many
    // variants to land just above that.
    if (world == 0 && slot >= 2 && slot < 5) return 8 * kSmallBoardVariants;
    return world <= 3 ? kSmallBoardVariants : 1;
}

// Fresh levels per place that stands out, per round.
int redrawsPerPlace(int world) { return world <= 3 ? 8 : 3; }

// A place's own level and its redraws, as against the other variants of a
// small board's place: they keep the place's own blocked count.
bool placesOwnJob(const Job& job) { return job.variant == 0 || job.variant >= kRedrawVariant; }

// Blocked counts go round the allowed range (from lowestRegularBlocked up)
// along each run of equal shapes, so every count of it occurs; the range
// ends skipped that way stand at their own places (rangeEndFor).
int blockedCountFor(const Job& job) {
    const SlotShape shape = slotShape(job.world, job.slot);
    if (placesOwnJob(job))
        if (const auto end = rangeEndFor(job.world, job.slot)) return *end;
    const int lowest = lowestRegularBlocked(job.world, shape);
    const int span = shape.maxBlocked - lowest + 1;
    const int variant = job.variant >= kRedrawVariant ? 0 : job.variant;
    return lowest + (job.slot - segmentStart(job.world, job.slot) + variant) % span;
}

// The places that keep a shape's fewest blocked cells hold the loosest
// boards of their world. Tightened as long as the others' walks, their few
// blocked cells leave thousands of covering paths; tightened until they have
// fewer than 1,000 (as many as 96 walks of 600,000 moves each), they become
// walls for a person: Warnsdorff's search runs into tens of thousands of dead
// ends and more. So they tighten each walk 100,000 moves, try 16, and keep
// every one as an alternative for the effort ordering, counted up to 1,001.
GeneratorEffort fewestBlockedEffort(GeneratorEffort effort) {
    effort.candidates = 16;
    effort.extraCandidates = 0;
    effort.tighteningSteps = 100000;
    effort.climbCeiling = 1001;
    effort.alternativesWithin = 1001;
    return effort;
}

bool withinTextLimits(const CatalogueLevel& level) {
    return level.levelText().size() <= kLongestLevelText && level.solutionText().size() <= kLongestSolutionText;
}

std::vector<GeneratedLevel> runJob(const Job& job, std::uint64_t seed) {
    const bool useSearchPath = job.world <= 3;
    if (job.variant == 0) {
        if (auto text = fixedLevelText(job.world, job.slot)) {
            CatalogueLevel level = parseCatalogueLevel(*text, "0");
            return {assessLevel(std::move(level), true, job.world >= 4)};
        }
    }
    const SlotShape shape = slotShape(job.world, job.slot);
    GeneratorEffort effort = effortFor(job.world, job.slot);
    if (placesOwnJob(job) && rangeEndFor(job.world, job.slot) == shape.minBlocked) effort = fewestBlockedEffort(effort);
    for (std::uint64_t attempt = 0;; ++attempt) {
        RandomSource random(RandomSource::derive(seed, job.world + 1, job.slot + 1 + 1000 * job.variant, attempt));
        std::vector<GeneratedLevel> choices =
            generateLevelChoices(shape, blockedCountFor(job), effort, useSearchPath, random);
        std::erase_if(choices, [](const GeneratedLevel& level) { return !withinTextLimits(level.level); });
        if (!choices.empty()) return choices;
    }
}

std::vector<std::vector<GeneratedLevel>> runJobs(const std::vector<Job>& jobs, const CatalogueGeneration& generation) {
    std::vector<std::vector<GeneratedLevel>> done(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) done[i] = runJob(jobs[i], generation.seed);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::max(1, generation.threads); ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    return done;
}

void listBlockedCells(int world, int levelIndex, CatalogueLevel& level, std::uint64_t seed) {
    if (fixedLevelText(world, levelIndex) || blockedListedAscending(world, levelIndex)) return;
    RandomSource random(RandomSource::derive(seed, 1000 + world, levelIndex));
    std::vector<int>& cells = level.blocked;
    do {
        for (int k = static_cast<int>(cells.size()) - 1; k > 0; --k) std::swap(cells[k], cells[random.below(k + 1)]);
    } while (cells.size() > 1 && std::is_sorted(cells.begin(), cells.end()));
}

}  // namespace

GeneratorEffort effortFor(int world, int /*levelIndex*/) {
    // On the small boards every walk below the count cap is a level the
    // effort ordering may choose.
    GeneratorEffort small{world == 0 ? 2 : 3, world == 0 ? 2000 : 3000, world == 0 ? 6000u : 40000u, 2000};
    small.alternativesWithin = kSolutionCountCap - 1;
    if (world <= 3) return small;
    // On the large boards each walk is first tightened (tightenWalk places
    // its blocked cells on purpose), then counted exactly
    // (puzzle::boundedPathCount) and changed where that does not raise the
    // count; places whose first walks all reach the count cap get more walks.
    // Of the walks with at most 4 covering paths (8 from world 5 on) the
    // hardest is kept; later worlds try more walks, so that they come out
    // harder as well as tight.
    GeneratorEffort effort{8, 0, 0, 100000};
    effort.exactCounts = true;
    effort.tighteningSteps = 30000;
    effort.countSteps = 10;
    effort.extraCandidates = 8;
    effort.hardestWithin = 4;
    if (world >= 5) {
        effort.candidates = world == 7 ? 12 : 16;
        effort.hardestWithin = 8;
    }
    // The other tight walks are the alternatives the effort ordering picks from.
    effort.alternativesWithin = effort.hardestWithin;
    return effort;
}

GeneratedCatalogue generateCatalogue(const CatalogueGeneration& generation) {
    std::array<bool, kWorldCount> wanted{};
    for (int world = 0; world < kWorldCount; ++world)
        wanted[world] = generation.worlds.empty() ||
                        std::find(generation.worlds.begin(), generation.worlds.end(), world) != generation.worlds.end();
    // Worlds 0 and 1 share levels, so neither is made without the other.
    wanted[0] = wanted[1] = wanted[0] || wanted[1];

    std::vector<Job> jobs;
    // The slowest jobs first, so the threads finish close together: the
    // range-end places, then the largest boards.
    for (int world = kWorldCount - 1; world >= 0; --world)
        for (int slot = 0; slot < kLevelsPerWorld; ++slot)
            if (wanted[world] && rangeEndFor(world, slot)) jobs.push_back({world, slot, 0});
    for (int world = kWorldCount - 1; world >= 0; --world) {
        if (!wanted[world]) continue;
        for (int slot = 0; slot < kLevelsPerWorld; ++slot) {
            if (!rangeEndFor(world, slot)) jobs.push_back({world, slot, 0});
            if (fixedLevelText(world, slot)) continue;
            for (int variant = 1; variant < variantsPerPlace(world, slot); ++variant)
                jobs.push_back({world, slot, variant});
        }
    }
    if (wanted[1])
        for (int k = 0; k < kSharedPoolSize; ++k) jobs.push_back({1, kLevelsPerWorld - 1, kSharedPoolVariant + k});

    std::array<std::vector<std::vector<GeneratedLevel>>, kWorldCount> candidates;
    for (auto& world : candidates) world.resize(kLevelsPerWorld);
    std::vector<GeneratedLevel> sharedPool;
    const auto runAndKeep = [&](const std::vector<Job>& batch) {
        std::vector<std::vector<GeneratedLevel>> levels = runJobs(batch, generation);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const bool shared = batch[i].variant >= kSharedPoolVariant && batch[i].variant < kRedrawVariant;
            auto& into = shared ? sharedPool : candidates[batch[i].world][batch[i].slot];
            for (GeneratedLevel& level : levels[i]) into.push_back(std::move(level));
        }
    };
    std::array<AssembledWorld, kWorldCount> assembled;
    const auto assembleAll = [&] {
        const std::vector<std::optional<GeneratedLevel>> nonePinned(kLevelsPerWorld);
        for (int world = 0; world < kWorldCount; ++world)
            if (wanted[world] && world != 1) assembled[world] = assembleWorld(world, candidates[world], nonePinned);
        if (wanted[0]) {
            // World 1 follows world 0's curve, whose 8 x 6 run must start no
            // easier than the small boards before it, so that the levels
            // they share fit both. The shared levels are chosen for the
            // places the two worlds' first orderings give them, then both
            // worlds are ordered around them.
            const auto curve = world0Curve(assembled[0]);
            assembled[1] = assembleWorld(1, candidates[1], nonePinned, curve);
            const auto shared = chooseSharedLevels(assembled[0].levels, assembled[1].levels, sharedPool);
            assembled[0] = assembleWorld(0, candidates[0], shared);
            assembled[1] = assembleWorld(1, candidates[1], shared, curve);
        }
    };
    runAndKeep(jobs);
    assembleAll();
    // Places whose levels stand out get fresh levels to choose from; the
    // places are found from the ordering alone, so this too is the same on
    // any number of threads.
    for (int round = 0; round < kRedrawRounds; ++round) {
        std::vector<Job> redraws;
        for (int world = kWorldCount - 1; world >= 0; --world) {
            if (!wanted[world]) continue;
            for (int place : placesThatStandOut(world, assembled[world], kMostRedrawnPlaces))
                for (int k = 0; k < redrawsPerPlace(world); ++k)
                    redraws.push_back({world, place, kRedrawVariant + round * 16 + k});
        }
        if (redraws.empty()) break;
        runAndKeep(redraws);
        assembleAll();
    }

    GeneratedCatalogue catalogue;
    for (int world = 0; world < kWorldCount; ++world) {
        if (wanted[world]) sortRunsByFullEffort(world, assembled[world]);
        catalogue[world] = std::move(assembled[world].levels);
        for (int i = 0; i < static_cast<int>(catalogue[world].size()); ++i)
            listBlockedCells(world, i, catalogue[world][i].level, generation.seed);
    }
    return catalogue;
}

void writeCatalogue(const GeneratedCatalogue& catalogue, const std::string& folder) {
    namespace fs = std::filesystem;
    for (const char* sub : {"levels", "solutions"}) fs::create_directories(fs::path(folder) / sub);
    for (int world = 0; world < kWorldCount; ++world) {
        if (catalogue[world].empty()) continue;
        const std::string name = "world" + std::to_string(world) + ".txt";
        std::ofstream levels(fs::path(folder) / "levels" / name, std::ios::binary);
        std::ofstream solutions(fs::path(folder) / "solutions" / name, std::ios::binary);
        for (const GeneratedLevel& level : catalogue[world]) {
            levels << level.level.levelText() << '\n';
            solutions << level.level.solutionText() << '\n';
        }
        if (!levels || !solutions) throw std::runtime_error("cannot write the catalogue under " + folder);
    }
}

}  // namespace devtools
