// Start-up and memory of the real executable, run headless as a child
// process, plus the in-process boot to the first frame.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless.h"
#include "engine/game_child.h"
#include "engine/runtime.h"


namespace {
namespace fs = std::filesystem;

using bench_child::gameBinary;
using bench_child::runGame;

// The process id in the name keeps two benchmark processes apart. Calls from one process give the
// same path, so each caller deletes the folder when it is done, and create_directories accepts one
// that already exists.
fs::path benchDataFolder() {
    fs::path p = fs::temp_directory_path() / ("tessaline-bench-" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
}


void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    if (!fs::exists(gameBinary())) return state.SkipWithError("build the tessaline target first");
    std::string data = benchDataFolder().string();
    rusage usage{};
    // The data folder is shared by the iterations, so whatever the game leaves there is present at
    // the next start.
    for (auto _ : state)
        if (!runGame({"--headless", "--frames", "1", "--data-dir", data}, &usage)) return state.SkipWithError("the game failed");
    fs::remove_all(data);
}
// The work happens in a child process, whose CPU time is not counted as this process's, so
// wall-clock time is used.
BENCHMARK(BM_ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

// Ten seconds of game time: the splash, then the main menu.
void BM_PeakMemoryOfAHeadlessRun(benchmark::State& state) {
    if (!fs::exists(gameBinary())) return state.SkipWithError("build the tessaline target first");
    std::string data = benchDataFolder().string();
    long peakKiB = 0;
    for (auto _ : state) {
        rusage usage{};
        if (!runGame({"--headless", "--frames", "600", "--data-dir", data}, &usage)) return state.SkipWithError("the game failed");
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    // Linux gives ru_maxrss in KiB, so a peak of 153600 is reported as 150 MiB.
    state.counters["peak_rss_MiB"] = double(peakKiB) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_PeakMemoryOfAHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_InProcessBootToFirstFrame(benchmark::State& state) {
    // The runtime lives inside the loop, so its construction and its destruction are both part of
    // the measured time.
    for (auto _ : state) {
        engine::Runtime rt;
        rt.camera().setViewport(540, 960);
        if (engine::Registry::screen("Splash")) rt.loadScreenNow("Splash");
        rt.step(engine::headless::kFrameTime);
        benchmark::DoNotOptimize(rt.frameCount());
    }
}
BENCHMARK(BM_InProcessBootToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
