// What a run costs as a whole process: the idle window's CPU and peak memory
// beside the window peer (bench/peer/window_peer.cpp) in one run, the
// headless run's peak heap, and the frames around the music's start. The
// window figures need a display (run under Xvfb: DISPLAY set); the audio
// driver comes from SDL_AUDIODRIVER (dummy: a mixer with no sound card,
// whose callback still runs in real time).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "art/art.h"
#include "art/music.h"
#include "engine/backend/headless.h"
#include "engine/backend/sdl/sdl_app.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/game_child.h"
#include "engine/runtime.h"
#include "puzzle/open_board.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "startup/run_options.h"
#include "startup/run_wide.h"
#include "theme/audio/music_player_manager.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path selfBinary() { return fs::read_symlink("/proc/self/exe"); }


// CPU seconds (user + system, all threads) the process has used so far.
double cpuSeconds(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stod(field);
        if (i == 15) stime = std::stod(field);
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Peak resident memory of the process so far, in MiB.
double peakRssMiB(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(f, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

struct Idle {
    double cpuPercent = -1, peakMiB = -1;
};

// Starts the command, lets it settle, then takes its CPU over `seconds` of
// idling and its peak memory; ends it (SIGTERM: a window's quit).
Idle measureIdle(const std::vector<std::string>& command, double settle, double seconds) {
    Idle out;
    const pid_t pid = bench_child::spawnQuiet(command);
    if (pid <= 0) return out;
    std::this_thread::sleep_for(std::chrono::duration<double>(settle));
    const double before = cpuSeconds(pid);
    const auto t0 = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double after = cpuSeconds(pid);
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    out.peakMiB = peakRssMiB(pid);
    if (before >= 0 && after >= 0) out.cpuPercent = 100.0 * (after - before) / wall;
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Ours and the peer idling in turn (ours, peer, ours, peer ...), so both see
// the same machine; each figure the median of the runs. The argument is how
// long the window is left alone before the CPU is taken: 4 s (at rest, 12
// pictures a second at most) or 20 s (away, 4 a second).
void idleAgainstPeer(benchmark::State& state, const std::vector<std::string>& ours) {
    const double settle = double(state.range(0));
    if (!std::getenv("DISPLAY")) return state.SkipWithError("needs a display: run under Xvfb with DISPLAY set");
    const fs::path peer = selfBinary().parent_path() / "tessaline_window_peer";
    if (!fs::exists(peer) || !fs::exists(ours.front())) return state.SkipWithError("build tessaline and the peer");
    std::vector<double> cpu, rss, peerCpu, peerRss;
    for (auto _ : state) {
        Idle a = measureIdle(ours, settle, 4);
        Idle b = measureIdle({peer.string()}, 4, 4);
        if (a.cpuPercent < 0 || b.cpuPercent < 0) return state.SkipWithError("a process did not run");
        cpu.push_back(a.cpuPercent), rss.push_back(a.peakMiB);
        peerCpu.push_back(b.cpuPercent), peerRss.push_back(b.peakMiB);
    }
    state.counters["cpu_pct"] = median(cpu);
    state.counters["peer_cpu_pct"] = median(peerCpu);
    state.counters["peak_rss_MiB"] = median(rss);
    state.counters["peer_peak_rss_MiB"] = median(peerRss);
    state.counters["rss_ratio"] = median(rss) / median(peerRss);
}

// The real game on its main menu (ambient effects and music running).
void BM_IdleMainMenuWindowAgainstPeer(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("tessaline-bench-window-" + std::to_string(getpid()));
    fs::create_directories(data);
    idleAgainstPeer(state, {bench_child::gameBinary().string(), "--quick-load", "--data-dir", data.string()});
    fs::remove_all(data);
}
BENCHMARK(BM_IdleMainMenuWindowAgainstPeer)->Arg(4)->Arg(20)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// An open 12 x 12 board (its head marker pulsing) in the window, run by
// this binary as a child (--idle-board-window): the game's own code and
// window, entered on the board.
void BM_IdleBoardWindowAgainstPeer(benchmark::State& state) {
    idleAgainstPeer(state, {selfBinary().string(), "--idle-board-window"});
}
BENCHMARK(BM_IdleBoardWindowAgainstPeer)->Arg(4)->Arg(20)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// Peak heap in use (all threads' arenas, sampled after every frame) of a
// headless run of the game, as a child (--headless-heap): the splash, then
// ten seconds of the main menu with its music taken and started.
void BM_HeadlessPeakHeap(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const fs::path out = fs::temp_directory_path() / ("tessaline-heap-" + std::to_string(getpid()));
        const std::string command = selfBinary().string() + " --headless-heap > " + out.string();
        if (std::system(command.c_str()) != 0) return state.SkipWithError("the headless run failed");
        std::ifstream f(out);
        double bytes = 0;
        f >> bytes;
        fs::remove(out);
        peak = std::max(peak, bytes);
    }
    state.counters["peak_heap_MiB"] = peak / (1024.0 * 1024.0);
}
BENCHMARK(BM_HeadlessPeakHeap)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The frames around the music's start on a real mixer (SDL_AUDIODRIVER,
// dummy when unset), with --quick-load: the menu opens at once and takes
// the music in its first frames. The longest of the first 300 frames, each
// timed on the wall clock, and the frame the music sounded from.
void BM_FramesAtTheMusicStart(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);
    double worst = 0, soundedAt = -1;
    uint32_t seed = 1000;
    for (auto _ : state) {
        engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
        if (!engine::sdl::installAudio(rt)) return state.SkipWithError("no audio device");
        RunOptions::quickLoad = true;
        rt.random().seed(++seed);
        rt.camera().setViewport(540, 960);
        rt.loadScreenNow(Scene::SPLASH);
        for (int f = 0; f < 300; ++f) {
            const auto t0 = Clock::now();
            rt.step(engine::headless::kFrameTime);
            worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            if (soundedAt < 0 && art::music::trackReady(rt.random().seedValue())) soundedAt = f;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (auto* dev = dynamic_cast<engine::sdl::SdlAudioDevice*>(&rt.audio())) dev->close();
        RunOptions::quickLoad = false;
    }
    state.counters["max_frame_ms"] = worst;
    state.counters["music_sounds_from_frame"] = soundedAt;
}
BENCHMARK(BM_FramesAtTheMusicStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

// Child of BM_IdleBoardWindowAgainstPeer: the 12 x 12 board in the window.
int runIdleBoardWindow() {
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    enterOpenTwelveByTwelve(rt);
    return engine::sdl::runWindow(rt, {});
}

// Child of BM_HeadlessPeakHeap: prints the peak heap in bytes.
int runHeadlessHeap() {
    auto heap = [] {
        struct mallinfo2 m = mallinfo2();
        return double(m.uordblks + m.hblkhd);
    };
    double peak = heap();
    {
        engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
        rt.random().seed(1);
        rt.camera().setViewport(540, 960);
        rt.loadScreenNow(Scene::SPLASH);
        for (int f = 0; f < 600; ++f) {
            rt.step(engine::headless::kFrameTime);
            peak = std::max(peak, heap());
        }
        // The track's level is heard on a worker: wait for it, measuring.
        for (int i = 0; i < 500 && !art::music::trackReady(1); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            peak = std::max(peak, heap());
        }
        engine::GameObject* music = rt.findWithTag("MusicPlayer");
        auto* source = music ? music->getComponent<engine::AudioSource>() : nullptr;
        if (Scene::CURRENT_SCENE != Scene::MAIN_MENU || !source || !source->isPlaying() || !art::music::trackReady(1)) {
            std::fprintf(stderr, "the run did not reach the main menu with its music playing\n");
            return 1;
        }
    }
    std::printf("%.0f\n", peak);
    return 0;
}
