// A long endless session, headless: the real game plays N endless boards by
// dragging each board's stored solution, with a dump every 100 boards, and
// the peak memory of the process is read when it ends. A long session must
// stay flat: the peak after 5,000 boards under 1.2 x the peak after 100.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/game_child.h"


namespace {
namespace fs = std::filesystem;

using bench_child::gameBinary;

// The session: to the endless screen, then N boards, each drawn by hand.
// The tenth-level rate prompt is marked shown, as a real player would have
// answered it long before; it would otherwise stop the drags when a random
// board happens to be that level. The next board loads about 0.8 s after a
// win, and a drag begun in its first moments misses cells, so each drag is
// followed by 1.5 s (0.4 s stopped the session at its fourth board).
std::string writeSoakScript(const fs::path& folder, int boards) {
    fs::path path = folder / ("soak-" + std::to_string(boards) + ".txt");
    std::ofstream s(path);
    s << "wait 4\nset-int rate10LevelShown 1\nscreen DotInfinity\nwait 0.3\n";
    for (int i = 1; i <= boards; ++i) {
        s << "drag-solution\nwait 1.5\n";
        if (i % 100 == 0) s << "dump\n";
    }
    s << "expect objects[name=DotInfinityCounter].text \"" << (boards + 1 < 100 ? "0" : "") << (boards + 1 < 10 ? "0" : "")
      << boards + 1 << "\"\n";
    return path.string();
}

// Peak resident KiB of one run; -1 when the game failed.
long peakOfRun(const std::vector<std::string>& args) {
    rusage usage{};
    return bench_child::runGame(args, &usage) ? usage.ru_maxrss : -1;
}

void BM_SoakEndlessBoards(benchmark::State& state) {
    if (!fs::exists(gameBinary())) return state.SkipWithError("build the tessaline target first");
    const int boards = int(state.range(0));
    fs::path folder = fs::temp_directory_path() / ("tessaline-soak-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string script = writeSoakScript(folder, boards);
    long peak = 0;
    for (auto _ : state) {
        fs::remove_all(folder / "data");
        long run = peakOfRun({"--headless", "--script", script, "--data-dir", (folder / "data").string()});
        if (run < 0) {
            fs::remove_all(folder);
            return state.SkipWithError("the soak session failed (run its script to see why)");
        }
        peak = std::max(peak, run);
    }
    state.counters["peak_rss_MiB"] = double(peak) / 1024.0;
    state.counters["boards"] = boards;
    fs::remove_all(folder);
}
BENCHMARK(BM_SoakEndlessBoards)->Arg(100)->Arg(5000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
