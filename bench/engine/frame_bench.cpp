// Cost of one headless frame with N objects, each with a ticking component
// and a routine that resumes every frame.
#include <benchmark/benchmark.h>

#include "engine/backend/headless.h"
#include "engine/runtime.h"

namespace {

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override {
        ++ticks;
        transform().localPosition.x = float(ticks % 100) * 0.01f;
    }
};

engine::Routine pulse(Ticker* self) {
    for (;;) {
        co_await engine::NextFrame{};
        self->transform().localScale.y = float(self->ticks % 7);
    }
}

void BM_FrameWithTickingObjects(benchmark::State& state) {
    engine::Runtime rt;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* t = rt.createObject("Ticker").addComponent<Ticker>();
        t->startCoroutine(pulse(t));
    }
    rt.step(engine::headless::kFrameTime);  // entry steps
    for (auto _ : state) rt.step(engine::headless::kFrameTime);
    state.counters["objects"] = count;
    if (rt.runningRoutineCount() != count) state.SkipWithError("routines stopped");
}
BENCHMARK(BM_FrameWithTickingObjects)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
