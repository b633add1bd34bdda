// The covering-path search's worst case: random and hill-climbed boards up
// to 16 x 15, each answered by the game's search (every check, the oracle
// included) and by the lazy SAT peer; per board the best of the iterations.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "puzzle/search/covering_path_search.h"
#include "search/hard_boards.h"
#include "search/lazy_sat_peer.h"

#ifndef TESSALINE_BENCH_DATA
// Used when the build does not define the folder. Being relative, it resolves against the working
// directory, both for reading the climbed sets and for writing them.
#define TESSALINE_BENCH_DATA "bench/data"
#endif

namespace {

std::string dataFile(const char* name) { return (std::filesystem::path(TESSALINE_BENCH_DATA) / name).string(); }

enum class Set { Random, ClimbedAgainstStandard, ClimbedAgainstEveryCheck };

// The first call fills all three sets, whichever one is asked for. Callers fetch their set before
// the timing loop, so generating and reading stay out of the measurement. The sets then last for
// the whole process, which makes the returned reference lasting, but files rewritten later are
// seen only by a new process.
const std::vector<HardBoard>& boardsOf(Set set) {
    static const std::vector<HardBoard> random = randomHardBoards(420, 20261224);
    static const std::vector<HardBoard> standard =
        readHardBoards(dataFile("boards_climbed_against_standard_checks.txt"));
    static const std::vector<HardBoard> every =
        readHardBoards(dataFile("boards_climbed_against_every_check.txt"));
    switch (set) {
        case Set::Random: return random;
        case Set::ClimbedAgainstStandard: return standard;
        default: return every;
    }
}

// Takes a copy because it sorts, and the callers' vectors are indexed by board. With an even count
// it gives the upper of the two middle values: 1, 2, 3, 4 gives 3.
template <typename T>
double medianOf(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : static_cast<double>(v[v.size() / 2]);
}

enum class Solver { Ours, Peer, StandardChecksOnly };

// Solver::StandardChecksOnly is the search without its oracle and matching
// check, capped at 1,000,000 states: how hard each set was before.
void hardBoards(benchmark::State& state, Set set, Solver solver) {
    const std::vector<HardBoard>& boards = boardsOf(set);
    if (boards.empty()) {
        state.SkipWithError("no boards: run tessaline_bench --climb-boards");
        return;
    }
    // Larger than any real time, so the first measurement of a board always replaces it.
    std::vector<double> fastest(boards.size(), 1e18);
    std::vector<double> states(boards.size(), 0);
    int found = 0, disagreements = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counters describe the last pass and do not grow with the
        // number of iterations.
        found = disagreements = 0;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const HardBoard& b = boards[i];
            const auto began = std::chrono::steady_clock::now();
            bool has;
            if (solver == Solver::StandardChecksOnly) {
                puzzle::SearchLimits limits;
                limits.maxNodes = 1'000'000;
                const puzzle::SearchResult r = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, limits);
                has = r.outcome == puzzle::SearchOutcome::Found;
                // A board that reaches the cap counts as having no path in `has`, so with_path is
                // only a lower bound for this solver. In this function `disagreements` holds just
                // these abandoned boards and is reported as gave_up.
                disagreements += r.outcome == puzzle::SearchOutcome::NodeLimit;
                states[i] = static_cast<double>(r.nodes);
            } else if (solver == Solver::Peer) {
                int solves = 0;
                has = lazySatCoveringPath(b, &solves).has_value();
                // For the peer, the states counters hold the number it returns through `solves`,
                // not search nodes, so they cannot be compared directly with those of the other
                // two solvers.
                states[i] = solves;
            } else {
                puzzle::SearchLimits limits;
                limits.checks = puzzle::PruningChecks::all();
                const puzzle::SearchResult r = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, limits);
                has = r.outcome == puzzle::SearchOutcome::Found;
                states[i] = static_cast<double>(r.nodes);
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
            fastest[i] = std::min(fastest[i], ms);
            found += has;
        }
    }
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["with_path"] = found;
    // This is the slowest board by its best time, not the slowest single run: a board that took 9,
    // 5 and 7 ms counts as 5. Dereferencing max_element needs a non-empty vector, which the early
    // return above ensures.
    state.counters["max_ms"] = *std::max_element(fastest.begin(), fastest.end());
    state.counters["median_ms"] = medianOf(fastest);
    state.counters["states_max"] = *std::max_element(states.begin(), states.end());
    state.counters["states_median"] = medianOf(states);
    if (solver == Solver::StandardChecksOnly) state.counters["gave_up"] = disagreements;
}

// Ours against the peer board by board: the largest ratio of the two times,
// and whether both agree on which boards have a path.
void versusPeer(benchmark::State& state, Set set) {
    const std::vector<HardBoard>& boards = boardsOf(set);
    if (boards.empty()) {
        state.SkipWithError("no boards: run tessaline_bench --climb-boards");
        return;
    }
    std::vector<double> ours(boards.size(), 1e18), theirs(boards.size(), 1e18);
    int disagreements = 0;
    for (auto _ : state) {
        disagreements = 0;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            const HardBoard& b = boards[i];
            auto began = std::chrono::steady_clock::now();
            puzzle::SearchLimits limits;
            limits.checks = puzzle::PruningChecks::all();
            const bool a = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, limits).outcome ==
                           puzzle::SearchOutcome::Found;
            // One clock reading ends our time and starts the peer's, so nothing falls between the
            // two.
            auto mid = std::chrono::steady_clock::now();
            const bool c = lazySatCoveringPath(b).has_value();
            auto end = std::chrono::steady_clock::now();
            // Each side keeps its own best, so the ratio below may pair times from different
            // passes.
            ours[i] = std::min(ours[i], std::chrono::duration<double, std::milli>(mid - began).count());
            theirs[i] = std::min(theirs[i], std::chrono::duration<double, std::milli>(end - mid).count());
            disagreements += a != c;
        }
    }
    double worst = 0;
    std::size_t worstAt = 0;
    // A ratio above 1 means our search was slower: 6 ms against 2 ms gives 3. If ratios tie, the
    // earlier board stays. `worstAt` starts at 0, which is a valid index because the empty set has
    // already returned.
    for (std::size_t i = 0; i < boards.size(); ++i)
        if (ours[i] / theirs[i] > worst) {
            worst = ours[i] / theirs[i];
            worstAt = i;
        }
    // Zero means both solvers gave the same answer for every board in the last pass.
    state.counters["disagreements"] = disagreements;
    state.counters["worst_ratio"] = worst;
    state.counters["worst_ours_ms"] = ours[worstAt];
    state.counters["worst_peer_ms"] = theirs[worstAt];
}

void BM_HardRandomOurs(benchmark::State& s) { hardBoards(s, Set::Random, Solver::Ours); }
void BM_HardRandomPeer(benchmark::State& s) { hardBoards(s, Set::Random, Solver::Peer); }
void BM_HardRandomVersusPeer(benchmark::State& s) { versusPeer(s, Set::Random); }
void BM_ClimbedStandardOurs(benchmark::State& s) { hardBoards(s, Set::ClimbedAgainstStandard, Solver::Ours); }
void BM_ClimbedStandardPeer(benchmark::State& s) { hardBoards(s, Set::ClimbedAgainstStandard, Solver::Peer); }
void BM_ClimbedStandardWithoutOracle(benchmark::State& s) {
    hardBoards(s, Set::ClimbedAgainstStandard, Solver::StandardChecksOnly);
}
void BM_ClimbedStandardVersusPeer(benchmark::State& s) { versusPeer(s, Set::ClimbedAgainstStandard); }
void BM_ClimbedEveryCheckOurs(benchmark::State& s) { hardBoards(s, Set::ClimbedAgainstEveryCheck, Solver::Ours); }
void BM_ClimbedEveryCheckPeer(benchmark::State& s) { hardBoards(s, Set::ClimbedAgainstEveryCheck, Solver::Peer); }
void BM_ClimbedEveryCheckVersusPeer(benchmark::State& s) { versusPeer(s, Set::ClimbedAgainstEveryCheck); }
// Every iteration goes through the whole set, so three iterations give each board three timings to
// take the best from.
BENCHMARK(BM_HardRandomOurs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HardRandomPeer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HardRandomVersusPeer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedStandardOurs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedStandardPeer)->Unit(benchmark::kMillisecond)->Iterations(3);
// With a single iteration, each board's best time is simply its only one.
BENCHMARK(BM_ClimbedStandardWithoutOracle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClimbedStandardVersusPeer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedEveryCheckOurs)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedEveryCheckPeer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedEveryCheckVersusPeer)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// tessaline_bench --climb-boards: writes both hill-climbed sets to bench/data.
int climbBoardSets() {
    // Replaces the named file with one heading line starting with # and then one board per line.
    // It returns false if the file cannot be opened, which includes a missing folder, since fopen
    // does not create one.
    const auto write = [](const char* name, const std::vector<HardBoard>& boards, const char* what) {
        const std::string path = dataFile(name);
        std::FILE* f = std::fopen(path.c_str(), "w");
        if (!f) return false;
        std::fprintf(f, "# %s\n", what);
        for (const HardBoard& b : boards) std::fprintf(f, "%s\n", b.text().c_str());
        std::fclose(f);
        std::printf("wrote %zu boards to %s\n", boards.size(), path.c_str());
        return true;
    };
    // The scoring function passed in decides what the climb makes hard. This one uses the same cap
    // of 1,000,000 states as Solver::StandardChecksOnly, so scores do not tell apart boards beyond
    // it. Both climbs finish before either file is opened.
    const auto standard = climbHardBoards(28, 120, 0x5eed0001u,
                                          [](const HardBoard& b) { return statesWithStandardChecks(b, 1'000'000); });
    const auto every = climbHardBoards(28, 300, 0x5eed0002u, [](const HardBoard& b) { return statesWithEveryCheck(b); });
    // The && stops at the first failure, so the second file is left untouched when the first
    // cannot be written.
    const bool ok =
        write("boards_climbed_against_standard_checks.txt", standard,
              "hill-climbed to maximise the standard checks' search states (capped at 1,000,000)") &&
        write("boards_climbed_against_every_check.txt", every,
              "hill-climbed to maximise the search's states plus oracle solves with every check");
    // main returns this value as the exit status of the process.
    return ok ? 0 : 1;
}
