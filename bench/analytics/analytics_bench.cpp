// Analytics on the frame loop: the cost of recording one event (assembled by
// the tracker, kept by the client, queued in the outbox), and a frame with
// the remote threshold request in flight against one without.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "analytics/clients/analytics_client.h"
#include "analytics/events/analytics_tracker.h"
#include "analytics/remote/kochava_time.h"
#include "art/art.h"
#include "engine/backend/headless.h"
#include "engine/events/event_client.h"
#include "engine/runtime.h"
#include "scene/scene.h"
#include "startup/run_wide.h"

namespace {

// A loopback port whose connections the kernel completes but nobody answers:
// a request to it stays in flight.
struct SilentPort {
    int fd = -1, port = 0;
    SilentPort() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        ::listen(fd, 16);
    }
    ~SilentPort() { ::close(fd); }
};

void BM_RecordOneEventOnTheFrameLoop(benchmark::State& state) {
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    SilentPort silent;
    // Delivery goes nowhere fast: the worker's request waits on the silent port.
    engine::EventClient client(rt.settings(),
                               {"analytics", "http://127.0.0.1:" + std::to_string(silent.port) + "/e", "bench", 1,
                                10000, {}});
    AnalyticsClient::connect(&client);
    int n = 0;
    for (auto _ : state) {
        AnalyticsTracker::levelEnd(321, 42, "Restart");
        if (++n % 1000 == 0) {
            state.PauseTiming();
            rt.settings().commitNow();  // the frame's commit, outside the measured call
            state.ResumeTiming();
        }
    }
    AnalyticsClient::connect(nullptr);
}
BENCHMARK(BM_RecordOneEventOnTheFrameLoop)->Repetitions(9)->ReportAggregatesOnly(true);

void mainMenuFrames(benchmark::State& state, bool fetchInFlight) {
    art::registerAll();
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    rt.camera().setViewport(540, 960);
    createRunWideObjects(rt);
    Scene::loadLevel("MainMenu");
    for (int i = 0; i < 120; ++i) rt.step(engine::headless::kFrameTime);
    SilentPort silent;
    KochavaTime* fetch = nullptr;
    if (fetchInFlight) {
        auto& go = rt.createObject("FetchInFlight");
        go.markSurvivesScreenChange();
        fetch = go.addComponent<KochavaTime>();
        fetch->url = "http://127.0.0.1:" + std::to_string(silent.port) + "/db/";
        fetch->key = "benchkey";
        fetch->timeoutSeconds = 3600;
        rt.step(engine::headless::kFrameTime);
    }
    for (auto _ : state) rt.step(engine::headless::kFrameTime);
    if (fetch && fetch->finished) state.SkipWithError("the fetch finished during the benchmark");
}

void BM_MainMenuFrameWithoutFetch(benchmark::State& state) { mainMenuFrames(state, false); }
void BM_MainMenuFrameWithFetchInFlight(benchmark::State& state) { mainMenuFrames(state, true); }
BENCHMARK(BM_MainMenuFrameWithoutFetch)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainMenuFrameWithFetchInFlight)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
