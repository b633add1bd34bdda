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
#include "engine/runtime.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// The game binary is built next to the benchmark binary.
fs::path gameBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "tessaline"; }

fs::path benchDataFolder() {
    fs::path p = fs::temp_directory_path() / ("tessaline-bench-" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
}

// Runs the game with the arguments; false when it could not start or failed.
bool runGame(const std::vector<std::string>& args, rusage* usage) {
    std::vector<std::string> all{gameBinary().string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    if (wait4(pid, &status, 0, usage) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_ProcessStartToFirstFrame(benchmark::State& state) {
    if (!fs::exists(gameBinary())) return state.SkipWithError("build the tessaline target first");
    std::string data = benchDataFolder().string();
    rusage usage{};
    for (auto _ : state)
        if (!runGame({"--headless", "--frames", "1", "--data-dir", data}, &usage)) return state.SkipWithError("the game failed");
    fs::remove_all(data);
}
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
    state.counters["peak_rss_MiB"] = double(peakKiB) / 1024.0;
    fs::remove_all(data);
}
BENCHMARK(BM_PeakMemoryOfAHeadlessRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_InProcessBootToFirstFrame(benchmark::State& state) {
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
