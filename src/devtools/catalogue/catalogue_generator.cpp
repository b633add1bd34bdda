#include "devtools/catalogue/catalogue_generator.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "devtools/catalogue/random_source.h"

namespace devtools {

namespace {

// Extra world-1 levels generated to serve as the levels worlds 0 and 1 share.
constexpr int kSharedPoolSize = kSharedLevelCount * 2;

// Longest texts the catalogue holds.
constexpr std::size_t kLongestLevelText = 120;
constexpr std::size_t kLongestSolutionText = 404;

// One level to generate: for place `slot` of `world`, candidate `variant`.
struct Job {
    int world;
    int slot;
    int variant;
};

// First level index of the run of equal board shapes that holds levelIndex.
int segmentStart(int world, int levelIndex) {
    const SlotShape shape = slotShape(world, levelIndex);
    int first = levelIndex;
    while (first > 0) {
        const SlotShape before = slotShape(world, first - 1);
        if (before.rows != shape.rows || before.columns != shape.columns || before.minBlocked != shape.minBlocked)
            break;
        --first;
    }
    return first;
}

// Worlds with several board shapes: their places are filled from a pool of
// twice as many candidates, picked to make difficulty rise across the shapes
// and not only within each.
bool drawsFromPool(int world) { return world == 2 || world == 3 || world == 7; }

bool lastOfSegment(int world, int slot) {
    return slot + 1 == kLevelsPerWorld || segmentStart(world, slot + 1) != segmentStart(world, slot);
}

// Boards with few blocked cells keep thousands of covering paths whatever
// the walk, so in worlds 6 and 7 the places take the upper part of their
// shape's blocked range: from a quarter of the way up in world 6, from
// half way in world 7.
int lowestRegularBlocked(int world, const SlotShape& shape) {
    const int span = shape.maxBlocked - shape.minBlocked + 1;
    if (world == 7) return shape.minBlocked + span / 2;
    if (world == 6) return shape.minBlocked + span / 4;
    return shape.minBlocked;
}

// Where the places skip the low end, the world must still span the range
// ends of its shapes that are its own (fewest and most blocked cells, fewest
// and most open cells): the last place of such a shape takes its fewest
// blocked cells, and in a world drawn from a pool (where a count can be
// left out) the place before it takes its most. Nothing for other places.
std::optional<int> rangeEndFor(int world, int slot) {
    const SlotShape shape = slotShape(world, slot);
    if (lowestRegularBlocked(world, shape) == shape.minBlocked) return std::nullopt;
    const WorldRanges ranges = worldRanges(world);
    if (lastOfSegment(world, slot)) {
        if (shape.minBlocked == ranges.minBlocked || shape.cells() - shape.minBlocked == ranges.maxOpen)
            return shape.minBlocked;
    } else if (drawsFromPool(world) && lastOfSegment(world, slot + 1)) {
        if (shape.maxBlocked == ranges.maxBlocked || shape.cells() - shape.maxBlocked == ranges.minOpen)
            return shape.maxBlocked;
    }
    return std::nullopt;
}

// Blocked counts go round the allowed range (from lowestRegularBlocked up)
// along each run of equal shapes, so every count of it occurs; the range
// ends skipped that way stand at their own places (rangeEndFor).
int blockedCountFor(const Job& job) {
    const SlotShape shape = slotShape(job.world, job.slot);
    if (job.variant == 0)
        if (const auto end = rangeEndFor(job.world, job.slot)) return *end;
    const int lowest = lowestRegularBlocked(job.world, shape);
    const int span = shape.maxBlocked - lowest + 1;
    return lowest + (job.slot - segmentStart(job.world, job.slot) + job.variant) % span;
}

// The places that keep a shape's fewest blocked cells hold the loosest
// boards of their world: walks tightened 20 times longer, counts told apart
// up to 1,001 (so that the walk kept has the fewest paths even where every
// walk has more than the cap of 64), and up to 96 walks, until one has at
// most 1,000 paths.
GeneratorEffort fewestBlockedEffort(GeneratorEffort effort) {
    effort.candidates = 8;
    effort.extraCandidates = 88;
    effort.tighteningSteps = 600000;
    effort.climbCeiling = 1001;
    return effort;
}

bool withinTextLimits(const CatalogueLevel& level) {
    return level.levelText().size() <= kLongestLevelText && level.solutionText().size() <= kLongestSolutionText;
}

GeneratedLevel runJob(const Job& job, std::uint64_t seed) {
    const bool useSearchPath = job.world <= 3;
    if (job.variant == 0) {
        if (auto text = fixedLevelText(job.world, job.slot)) {
            CatalogueLevel level = parseCatalogueLevel(*text, "0");
            return assessLevel(std::move(level), true, job.world >= 4);
        }
    }
    const SlotShape shape = slotShape(job.world, job.slot);
    GeneratorEffort effort = effortFor(job.world, job.slot);
    if (job.variant == 0 && rangeEndFor(job.world, job.slot) == shape.minBlocked) effort = fewestBlockedEffort(effort);
    for (std::uint64_t attempt = 0;; ++attempt) {
        RandomSource random(RandomSource::derive(seed, job.world + 1, job.slot + 1 + 1000 * job.variant, attempt));
        auto level = generateLevel(shape, blockedCountFor(job), effort, useSearchPath, random);
        if (level && withinTextLimits(level->level)) return *level;
    }
}

std::vector<GeneratedLevel> runJobs(const std::vector<Job>& jobs, const CatalogueGeneration& generation) {
    std::vector<std::optional<GeneratedLevel>> done(jobs.size());
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) done[i] = runJob(jobs[i], generation.seed);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::max(1, generation.threads); ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
    std::vector<GeneratedLevel> levels;
    levels.reserve(jobs.size());
    for (auto& level : done) levels.push_back(std::move(*level));
    return levels;
}

bool easierThan(const GeneratedLevel& a, const GeneratedLevel& b) {
    if (a.difficulty.score != b.difficulty.score) return a.difficulty.score < b.difficulty.score;
    if (a.solutions != b.solutions) return a.solutions > b.solutions;
    return a.level.levelText() < b.level.levelText();
}

double scoreOf(const GeneratedLevel& level) { return level.difficulty.score; }

// Takes the candidate of `pool` whose difficulty lies closest to target.
GeneratedLevel takeClosest(std::vector<GeneratedLevel>& pool, double target) {
    auto closest = std::min_element(pool.begin(), pool.end(), [&](const GeneratedLevel& a, const GeneratedLevel& b) {
        return std::abs(scoreOf(a) - target) < std::abs(scoreOf(b) - target);
    });
    GeneratedLevel taken = std::move(*closest);
    pool.erase(closest);
    return taken;
}

// Builds one world from its candidates (per place; several per place when
// the world draws from a pool): fixed levels stay at their place, and each
// run of equal board shapes is ordered by rising difficulty.
GeneratedWorld assembleWorld(int world, std::vector<std::vector<GeneratedLevel>>& candidates) {
    GeneratedWorld levels(kLevelsPerWorld);
    // Difficulty the place would have if the whole world's candidates were
    // spread evenly over it.
    std::vector<double> all;
    for (const auto& place : candidates)
        for (const GeneratedLevel& c : place) all.push_back(scoreOf(c));
    std::sort(all.begin(), all.end());

    int i = 0;
    while (i < kLevelsPerWorld) {
        int end = i + 1;
        while (end < kLevelsPerWorld && segmentStart(world, end) == i) ++end;
        int from = i;
        while (from < end && fixedLevelText(world, from)) {
            levels[from] = std::move(candidates[from].front());
            ++from;
        }
        std::vector<GeneratedLevel> pool;
        for (int slot = from; slot < end; ++slot)
            for (std::size_t k = rangeEndFor(world, slot) ? 1 : 0; k < candidates[slot].size(); ++k)
                pool.push_back(std::move(candidates[slot][k]));
        std::size_t taken = 0;
        for (int slot = from; slot < end; ++slot) {
            // A place that keeps a range end keeps its own candidate.
            if (rangeEndFor(world, slot)) {
                levels[slot] = std::move(candidates[slot].front());
                continue;
            }
            const double target = all[static_cast<std::size_t>(std::lround(
                static_cast<double>(slot) / (kLevelsPerWorld - 1) * static_cast<double>(all.size() - 1)))];
            levels[slot] = drawsFromPool(world) ? takeClosest(pool, target) : std::move(pool[taken++]);
        }
        std::stable_sort(levels.begin() + from, levels.begin() + end, easierThan);
        i = end;
    }
    return levels;
}

// Puts a level of the shared pool at each shared place of worlds 0 and 1:
// the one whose difficulty lies closest to the middle of the two levels it
// replaces, so both worlds keep their rising order.
void placeSharedLevels(GeneratedCatalogue& catalogue, std::vector<GeneratedLevel> pool) {
    for (int i = 0; i < kLevelsPerWorld; ++i) {
        if (!sharedWithWorld1(i)) continue;
        const GeneratedLevel shared = takeClosest(pool, (scoreOf(catalogue[0][i]) + scoreOf(catalogue[1][i])) / 2);
        catalogue[0][i] = shared;
        catalogue[1][i] = shared;
    }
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

GeneratorEffort effortFor(int world, int levelIndex) {
    if (world == 0 && levelIndex < 5) return {12, 0, 0, 2000, true};  // the gentle opening
    if (world == 0) return {2, 2000, 6000, 2000};
    if (world <= 3) return {3, 3000, 40000, 2000};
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
    return effort;
}

GeneratedCatalogue generateCatalogue(const CatalogueGeneration& generation) {
    std::vector<Job> jobs;
    // The largest boards first, so the threads finish close together.
    for (int world = kWorldCount - 1; world >= 0; --world)
        for (int slot = 0; slot < kLevelsPerWorld; ++slot) {
            jobs.push_back({world, slot, 0});
            if (drawsFromPool(world) && !fixedLevelText(world, slot)) jobs.push_back({world, slot, 1});
        }
    for (int k = 0; k < kSharedPoolSize; ++k) jobs.push_back({1, kLevelsPerWorld - 1, 2 + k});

    std::vector<GeneratedLevel> levels = runJobs(jobs, generation);
    std::array<std::vector<std::vector<GeneratedLevel>>, kWorldCount> candidates;
    for (auto& world : candidates) world.resize(kLevelsPerWorld);
    std::vector<GeneratedLevel> sharedPool;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].world == 1 && jobs[i].variant >= 2)
            sharedPool.push_back(std::move(levels[i]));
        else
            candidates[jobs[i].world][jobs[i].slot].push_back(std::move(levels[i]));
    }
    GeneratedCatalogue catalogue;
    for (int world = 0; world < kWorldCount; ++world) catalogue[world] = assembleWorld(world, candidates[world]);
    placeSharedLevels(catalogue, std::move(sharedPool));
    for (int world = 0; world < kWorldCount; ++world)
        for (int i = 0; i < kLevelsPerWorld; ++i) listBlockedCells(world, i, catalogue[world][i].level, generation.seed);
    return catalogue;
}

void writeCatalogue(const GeneratedCatalogue& catalogue, const std::string& folder) {
    namespace fs = std::filesystem;
    for (const char* sub : {"levels", "solutions"}) fs::create_directories(fs::path(folder) / sub);
    for (int world = 0; world < kWorldCount; ++world) {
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
