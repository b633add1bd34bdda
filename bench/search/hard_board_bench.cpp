// The covering-path search's worst case: random and hill-climbed boards up
// to 16 x 15, each answered by the game's search (every check, the oracle
// included) and by both SAT peers, in one run; per board the best of the
// iterations. Boards are climbed by tessaline_bench --climb-boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "puzzle/search/covering_path_search.h"
#include "search/cut_sat_peer.h"
#include "search/hard_boards.h"
#include "search/lazy_sat_peer.h"

#ifndef TESSALINE_BENCH_DATA
// Fallback when the build does not define the folder; being relative, it depends on the directory
// the program is run from.
#define TESSALINE_BENCH_DATA "bench/data"
#endif

namespace {

std::string dataFile(const char* name) { return (std::filesystem::path(TESSALINE_BENCH_DATA) / name).string(); }

// These names tie the two modes together: the climbs at the bottom write the first three files and
// boardsOf reads them back. The fourth is read here but written by no climb.
constexpr const char* kClimbedAgainstStandard = "boards_climbed_against_standard_checks.txt";
constexpr const char* kClimbedAgainstEveryCheck = "boards_climbed_against_every_check.txt";
constexpr const char* kClimbedAgainstTheSearch = "boards_climbed_against_the_search.txt";
constexpr const char* kFoundSlowEarlier = "boards_found_slow_earlier.txt";

enum class Set { Random, ClimbedAgainstStandard, ClimbedAgainstEveryCheck, ClimbedAgainstTheSearch, FoundSlowEarlier };

// The first call loads or generates all five sets, whichever one is asked for, and they then stay
// for the life of the process. Callers fetch their set before the timing loop, so that cost is not
// measured, and the returned references stay valid. A file rewritten later in the same process is
// not read again.
const std::vector<HardBoard>& boardsOf(Set set) {
    static const std::vector<HardBoard> random = randomHardBoards(420, 20261224);
    static const std::vector<HardBoard> standard = readHardBoards(dataFile(kClimbedAgainstStandard));
    static const std::vector<HardBoard> every = readHardBoards(dataFile(kClimbedAgainstEveryCheck));
    static const std::vector<HardBoard> search = readHardBoards(dataFile(kClimbedAgainstTheSearch));
    static const std::vector<HardBoard> earlier = readHardBoards(dataFile(kFoundSlowEarlier));
    switch (set) {
        case Set::Random: return random;
        case Set::ClimbedAgainstStandard: return standard;
        case Set::ClimbedAgainstEveryCheck: return every;
        case Set::ClimbedAgainstTheSearch: return search;
        default: return earlier;
    }
}

// Takes a copy because it sorts. An even count yields the upper of the two middle values: 1, 2, 3,
// 4 gives 3. Empty input gives 0.
double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double maxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// Runs f once and returns the elapsed time on a clock that never goes backwards. The result of f
// is dropped, so callers store what they need through captured references.
template <typename F>
double millisecondsOf(F&& f) {
    const auto began = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// The one configuration meant by "our search": both versusPeers and the climb against the search
// call it, so the boards are climbed against exactly what is later timed. Limits other than the
// checks keep their defaults.
puzzle::SearchResult oursOn(const HardBoard& b) {
    puzzle::SearchLimits limits;
    limits.checks = puzzle::PruningChecks::all();
    return puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, limits);
}

// Every board of the set by our search and both peers, side by side. The
// target is measured against the cut peer: at most 3x its time plus 5 ms,
// and never above 50 ms.
void versusPeers(benchmark::State& state, Set set) {
    const std::vector<HardBoard>& boards = boardsOf(set);
    // The early return also protects the end of the function, which indexes boards[worstAt] and
    // needs at least one board.
    if (boards.empty()) {
        state.SkipWithError("no boards: run tessaline_bench --climb-boards");
        return;
    }
    const std::size_t n = boards.size();
    // The times start huge so that the first measurement always replaces them and std::min then
    // keeps the best of the iterations. states and work are simply overwritten, so they show the
    // last pass.
    std::vector<double> ours(n, 1e18), lazy(n, 1e18), cut(n, 1e18), states(n), work(n);
    int found = 0, disagreements = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counters describe the set once and not the sum over the
        // iterations.
        found = disagreements = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const HardBoard& b = boards[i];
            puzzle::SearchResult r;
            bool byLazy = false, byCut = false;
            ours[i] = std::min(ours[i], millisecondsOf([&] { r = oursOn(b); }));
            lazy[i] = std::min(lazy[i], millisecondsOf([&] { byLazy = lazySatCoveringPath(b).has_value(); }));
            cut[i] = std::min(cut[i], millisecondsOf([&] { byCut = cutSatCoveringPath(b).has_value(); }));
            const bool byOurs = r.outcome == puzzle::SearchOutcome::Found;
            states[i] = static_cast<double>(r.nodes);
            work[i] = static_cast<double>(r.work);
            found += byOurs;
            // A board adds at most 1, even when both peers differ from our answer. Only whether a
            // path exists is compared, not the path itself, and any outcome other than Found
            // counts as no path.
            disagreements += byOurs != byLazy || byOurs != byCut;
        }
    }
    double worstCut = 0, worstLazy = 0, worstTarget = 0;
    std::size_t worstAt = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Ratios are taken per board and then maximised, so they can differ from the ratio of the
        // two maxima. With ours at 10 ms and the cut peer at 2 ms, the ratio is 5 but the target
        // value is 10 / (3 x 2 + 5), about 0.91.
        worstLazy = std::max(worstLazy, ours[i] / lazy[i]);
        worstCut = std::max(worstCut, ours[i] / cut[i]);
        const double target = ours[i] / (3 * cut[i] + 5);
        if (target > worstTarget) {
            worstTarget = target;
            worstAt = i;
        }
    }
    state.counters["boards"] = static_cast<double>(n);
    state.counters["with_path"] = found;
    state.counters["disagreements"] = disagreements;
    // The figure to hold against the 50 ms bound; worst_of_target covers just the bound relative
    // to the cut peer.
    state.counters["ours_max_ms"] = maxOf(ours);
    state.counters["ours_median_ms"] = medianOf(ours);
    state.counters["ours_states_max"] = maxOf(states);
    state.counters["ours_states_median"] = medianOf(states);
    state.counters["ours_work_max"] = maxOf(work);
    state.counters["cut_peer_max_ms"] = maxOf(cut);
    state.counters["cut_peer_median_ms"] = medianOf(cut);
    state.counters["lazy_peer_max_ms"] = maxOf(lazy);
    state.counters["lazy_peer_median_ms"] = medianOf(lazy);
    state.counters["worst_vs_cut_peer"] = worstCut;
    state.counters["worst_vs_lazy_peer"] = worstLazy;
    // ours / (3 x cut peer + 5 ms) on the board where it is largest: the
    // target holds while this stays at or below 1.
    state.counters["worst_of_target"] = worstTarget;
    // Setting the variable to anything, even an empty string, turns this line on.
    if (std::getenv("TESSALINE_BENCH_VERBOSE"))
        std::fprintf(stderr, "worst of target: %s  ours %.2f ms, cut peer %.2f ms\n", boards[worstAt].text().c_str(),
                     ours[worstAt], cut[worstAt]);
}

// The search without its oracle and matching check, capped at 1,000,000
// states: how hard the boards climbed against the standard checks are for
// them.
void withoutOracle(benchmark::State& state) {
    const std::vector<HardBoard>& boards = boardsOf(Set::ClimbedAgainstStandard);
    if (boards.empty()) {
        state.SkipWithError("no boards: run tessaline_bench --climb-boards");
        return;
    }
    std::vector<double> ms, states;
    int gaveUp = 0;
    for (auto _ : state) {
        // Emptied on each pass because results are appended; otherwise a second iteration would
        // list every board twice.
        ms.clear();
        states.clear();
        gaveUp = 0;
        for (const HardBoard& b : boards) {
            puzzle::SearchLimits limits;
            limits.maxNodes = 1'000'000;
            puzzle::SearchResult r;
            ms.push_back(millisecondsOf(
                [&] { r = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, limits); }));
            states.push_back(static_cast<double>(r.nodes));
            // A board that reaches the cap still contributes its time and states, so for such
            // boards these figures are a lower bound on the full search.
            gaveUp += r.outcome == puzzle::SearchOutcome::NodeLimit;
        }
    }
    state.counters["max_ms"] = maxOf(ms);
    state.counters["median_ms"] = medianOf(ms);
    state.counters["states_max"] = maxOf(states);
    state.counters["gave_up"] = gaveUp;
}

void BM_HardRandomVersusPeers(benchmark::State& s) { versusPeers(s, Set::Random); }
void BM_ClimbedStandardVersusPeers(benchmark::State& s) { versusPeers(s, Set::ClimbedAgainstStandard); }
void BM_ClimbedStandardWithoutOracle(benchmark::State& s) { withoutOracle(s); }
void BM_ClimbedEveryCheckVersusPeers(benchmark::State& s) { versusPeers(s, Set::ClimbedAgainstEveryCheck); }
void BM_ClimbedSearchVersusPeers(benchmark::State& s) { versusPeers(s, Set::ClimbedAgainstTheSearch); }
void BM_ClimbedEarlierVersusPeers(benchmark::State& s) { versusPeers(s, Set::FoundSlowEarlier); }
// The iteration count is fixed because one iteration runs the whole set through all three solvers,
// and it sets how many tries the best time is picked from. The time the library reports is for
// that whole pass; per-board results are in the counters.
BENCHMARK(BM_HardRandomVersusPeers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedStandardVersusPeers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedStandardWithoutOracle)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClimbedEveryCheckVersusPeers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedSearchVersusPeers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ClimbedEarlierVersusPeers)->Unit(benchmark::kMillisecond)->Iterations(3);

// Replaces any earlier file of that name with a # line describing the set, then one board per
// line. The folder must already exist, as fopen does not create it; false means the file could not
// be opened.
bool writeBoards(const char* name, const std::vector<HardBoard>& boards, const std::string& what) {
    const std::string path = dataFile(name);
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "# %s\n", what.c_str());
    for (const HardBoard& b : boards) std::fprintf(f, "%s\n", b.text().c_str());
    std::fclose(f);
    std::printf("wrote %zu boards to %s\n", boards.size(), path.c_str());
    return true;
}

// Threads the climbs use: the machine is shared.
constexpr unsigned kClimbThreads = 4;

}  // namespace

// tessaline_bench --climb-boards search [SECONDS]: climbs boards against the
// search with every check, scored by its work (states plus the oracle's
// work in states), for SECONDS (600 unless given) on four threads, and keeps
// the 32 hardest.
int climbBoardsAgainstTheSearch(double seconds) {
    const auto began = std::chrono::steady_clock::now();
    // The score is a count from the search result, not a time, so boards are not ranked by how
    // busy the machine was.
    const auto best = climbForSeconds(seconds, kClimbThreads, 32, 150, 0x5eed0003u,
                                      [](const HardBoard& b) { return oursOn(b).work; });
    // The header records the time actually taken, which need not equal the seconds asked for.
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::vector<HardBoard> boards;
    for (const auto& [board, work] : best) {
        std::printf("work %8llu  %s\n", static_cast<unsigned long long>(work), board.text().c_str());
        boards.push_back(board);
    }
    char what[160];
    std::snprintf(what, sizeof what,
                  "hill-climbed for %.0f s on %u threads to maximise the search's work with every check; hardest first",
                  took, kClimbThreads);
    // The return value becomes the exit code of the process, 0 on success.
    return writeBoards(kClimbedAgainstTheSearch, boards, what) ? 0 : 1;
}

// tessaline_bench --climb-boards: writes all three climbed sets to bench/data.
int climbBoardSets() {
    // The cap of 1,000,000 is the same as maxNodes in withoutOracle, which later replays these
    // boards.
    const auto standard = climbHardBoards(28, 120, 0x5eed0001u, kClimbThreads,
                                          [](const HardBoard& b) { return statesWithStandardChecks(b, 1'000'000); });
    const auto every =
        climbHardBoards(28, 300, 0x5eed0002u, kClimbThreads, [](const HardBoard& b) { return statesWithEveryCheck(b); });
    // Both climbs are finished before anything is written. If the first file cannot be opened, the
    // second is not tried.
    const bool ok =
        writeBoards(kClimbedAgainstStandard, standard,
                    "hill-climbed to maximise the standard checks' search states (capped at 1,000,000)") &&
        writeBoards(kClimbedAgainstEveryCheck, every,
                    "hill-climbed to maximise the search's states plus oracle solves with every check");
    // The climb against the search, 600 seconds more, starts only once both files are written;
    // otherwise the exit code is 1.
    return ok ? climbBoardsAgainstTheSearch(600) : 1;
}
