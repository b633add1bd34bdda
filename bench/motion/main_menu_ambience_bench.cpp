// One headless frame of "MainMenu" with every ambient effect at work: the
// play button's halo pulsing, the bottom row's wave running and the
// night-mode button in the middle of a (slowed) spin.
#include <benchmark/benchmark.h>

#include "art/art.h"
#include "engine/backend/headless.h"
#include "engine/draw_list.h"
#include "engine/runtime.h"
#include "motion/ambient/random_rotator.h"
#include "scene/scene.h"
#include "startup/run_wide.h"

namespace {

// With range 1 the frame also gathers what a window would draw.
void BM_MainMenuFrameWithAmbientEffects(benchmark::State& state) {
    const bool withDrawList = state.range(0) == 1;
    art::registerAll();
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    rt.camera().setViewport(540, 960);
    createRunWideObjects(rt);
    Scene::loadLevel("MainMenu");
    // Past the bars' pop-in, the halo's creation and the wave's first delay.
    for (int i = 0; i < 170; ++i) rt.step(engine::headless::kFrameTime);
    if (engine::GameObject* night = rt.find("NightMode"))
        if (auto* spin = night->getComponent<RandomRotator>()) {
            spin->minRotationSpeed = spin->maxRotationSpeed = 0.001f;  // one turn lasts the whole run
            spin->RotateSquare();
        }
    state.counters["halo"] = rt.find("DotJourneyFade") ? 1 : 0;
    for (auto _ : state) {
        rt.step(engine::headless::kFrameTime);
        if (withDrawList) benchmark::DoNotOptimize(engine::collectDrawList(rt));
    }
}
BENCHMARK(BM_MainMenuFrameWithAmbientEffects)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
