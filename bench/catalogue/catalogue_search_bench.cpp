// The covering-path search over the built-in catalogue, and level generation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "devtools/catalogue/catalogue_generator.h"
#include "devtools/catalogue/catalogue_level.h"
#include "devtools/catalogue/catalogue_verifier.h"
#include "devtools/catalogue/level_generator.h"
#include "puzzle/search/covering_path_search.h"

namespace {

const std::vector<std::vector<devtools::CatalogueLevel>>& catalogueLevels() {
    static const std::vector<std::vector<devtools::CatalogueLevel>> worlds = [] {
        const devtools::CatalogueTexts texts = devtools::builtInCatalogue();
        std::vector<std::vector<devtools::CatalogueLevel>> all(devtools::kWorldCount);
        for (int w = 0; w < devtools::kWorldCount; ++w)
            for (std::size_t i = 0; i < texts.levels[w].size(); ++i)
                all[w].push_back(devtools::parseCatalogueLevel(texts.levels[w][i], texts.solutions[w][i]));
        return all;
    }();
    return worlds;
}

// The standard checks, as the catalogue tools search, or every check, as
// the board's solver does.
std::uint64_t searchLevel(const devtools::CatalogueLevel& level, bool everyCheck = false) {
    puzzle::SearchLimits limits;
    if (everyCheck) limits.checks = puzzle::PruningChecks::all();
    const puzzle::SearchResult result =
        puzzle::searchCoveringPath(level.rows, level.columns, level.start, level.blocked, limits);
    benchmark::DoNotOptimize(result.path.data());
    return result.nodes;
}

// All 1,280 levels, one after another, on one core.
void searchWholeCatalogue(benchmark::State& state, bool everyCheck) {
    const auto& worlds = catalogueLevels();
    for (auto _ : state)
        for (const auto& world : worlds)
            for (const auto& level : world) searchLevel(level, everyCheck);
    state.counters["levels"] = 1280;
}
void BM_SearchWholeCatalogue(benchmark::State& state) { searchWholeCatalogue(state, false); }
void BM_SearchWholeCatalogueEveryCheck(benchmark::State& state) { searchWholeCatalogue(state, true); }
BENCHMARK(BM_SearchWholeCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWholeCatalogueEveryCheck)->Unit(benchmark::kMillisecond);

// One world: time for all its levels, plus the slowest level and the
// search's node counts (median and maximum).
void searchWorld(benchmark::State& state, bool everyCheck) {
    const auto& levels = catalogueLevels()[state.range(0)];
    std::vector<std::uint64_t> nodes;
    // Each level's best time over the iterations, so a level is not blamed
    // for a moment the machine was busy elsewhere.
    std::vector<double> fastest(levels.size(), 1e9);
    for (auto _ : state) {
        nodes.clear();
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto started = std::chrono::steady_clock::now();
            nodes.push_back(searchLevel(levels[i], everyCheck));
            fastest[i] = std::min(
                fastest[i], std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        }
    }
    std::sort(nodes.begin(), nodes.end());
    state.counters["nodes_median"] = static_cast<double>(nodes[nodes.size() / 2]);
    state.counters["nodes_max"] = static_cast<double>(nodes.back());
    state.counters["slowest_level_ms"] = *std::max_element(fastest.begin(), fastest.end());
}
void BM_SearchWorld(benchmark::State& state) { searchWorld(state, false); }
void BM_SearchWorldEveryCheck(benchmark::State& state) { searchWorld(state, true); }
BENCHMARK(BM_SearchWorld)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWorldEveryCheck)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Generating one place of a world with the catalogue's effort (a few
// places, so the figure is an average over shapes and blocked counts).
void BM_GenerateLevel(benchmark::State& state) {
    const int world = static_cast<int>(state.range(0));
    std::uint64_t seed = 1;
    std::vector<std::uint64_t> counts;
    for (auto _ : state) {
        const int index = 10 + static_cast<int>(seed % 7) * 20;
        const devtools::SlotShape shape = devtools::slotShape(world, index);
        devtools::RandomSource random(devtools::RandomSource::derive(seed++, world, index));
        auto level = devtools::generateLevel(shape, (shape.minBlocked + shape.maxBlocked + 1) / 2,
                                             devtools::effortFor(world, index), world <= 3, random);
        if (level)
            counts.push_back(puzzle::boundedPathCount(level->level.rows, level->level.columns, level->level.start,
                                                      level->level.blocked, 1001));
        benchmark::DoNotOptimize(level);
    }
    // Covering paths of the levels made, counted up to 1,001.
    std::sort(counts.begin(), counts.end());
    if (!counts.empty()) {
        state.counters["paths_median"] = static_cast<double>(counts[counts.size() / 2]);
        state.counters["paths_max"] = static_cast<double>(counts.back());
    }
}
BENCHMARK(BM_GenerateLevel)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(7);

// The whole catalogue from seed 1 on two threads, as `catalogue generate`
// makes the built-in content, and whether it came out equal to it.
void BM_GenerateWholeCatalogueOnTwoThreads(benchmark::State& state) {
    const devtools::CatalogueTexts builtIn = devtools::builtInCatalogue();
    int sameWorlds = 0;
    for (auto _ : state) {
        const devtools::GeneratedCatalogue made = devtools::generateCatalogue({.seed = 1, .threads = 2, .worlds = {}});
        sameWorlds = 0;
        for (int w = 0; w < devtools::kWorldCount; ++w) {
            bool same = made[w].size() == builtIn.levels[w].size();
            for (std::size_t i = 0; same && i < made[w].size(); ++i)
                same = made[w][i].level.levelText() == builtIn.levels[w][i] &&
                       made[w][i].level.solutionText() == builtIn.solutions[w][i];
            sameWorlds += same;
        }
    }
    state.counters["worlds_equal_to_built_in"] = sameWorlds;
}

}  // namespace

// Registered only when asked for by name (it takes minutes).
void registerWholeCatalogueGeneration() {
    benchmark::RegisterBenchmark("BM_GenerateWholeCatalogueOnTwoThreads", BM_GenerateWholeCatalogueOnTwoThreads)
        ->Unit(benchmark::kSecond)
        ->UseRealTime()
        ->Iterations(1);
}
