// One headless frame of "World" once all 160 level tiles exist.
#include <benchmark/benchmark.h>

#include "art/art.h"
#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "startup/run_wide.h"

namespace {

void BM_WorldScreenFrameAllTiles(benchmark::State& state) {
    art::registerAll();
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    rt.camera().setViewport(540, 960);
    createRunWideObjects(rt);
    SaveLevelInformation::find()->maxLevelCompleted[0] = 57;
    Scene::loadLevel("World");
    // Every tile created, the pop-in settled and the pager scrolled.
    for (int i = 0; i < 120; ++i) rt.step(engine::headless::kFrameTime);
    state.counters["tiles"] = double(rt.findAllWithTag("Level").size());
    for (auto _ : state) rt.step(engine::headless::kFrameTime);
}
BENCHMARK(BM_WorldScreenFrameAllTiles)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
