// One headless frame of "DotStudio" with all 60 style tiles, the preview and
// a chosen style highlighted: at rest (0), at rest gathering what a window
// would draw (1), and with the pages moving and the draw list gathered (2).
#include <benchmark/benchmark.h>

#include "art/art.h"
#include "engine/backend/headless.h"
#include "engine/draw_list.h"
#include "engine/runtime.h"
#include "progress/pref.h"
#include "scene/scene.h"
#include "screens/dot_studio/dot_studio_manager.h"
#include "startup/run_wide.h"

namespace {

void BM_DotStudioFrameAllTiles(benchmark::State& state) {
    const int mode = int(state.range(0));
    art::registerAll();
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    rt.camera().setViewport(540, 960);
    createRunWideObjects(rt);
    rt.settings().setInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, 17);
    rt.settings().setInt(Pref::IS_DOT_STUDIO_ACTIVATED, 1);
    Scene::loadLevel("DotStudio");
    // Buttons shown, the chosen tile's zoom and the preview's halos settled.
    for (int i = 0; i < 120; ++i) rt.step(engine::headless::kFrameTime);
    auto* manager = rt.find("DotStudioManager")->getComponent<DotStudioManager>();
    state.counters["tiles"] = double(rt.findAllWithTag("DotShape").size());
    int frame = 0;
    for (auto _ : state) {
        // A new page move every 12 frames, each one 0.2 s long: always moving.
        if (mode == 2 && frame++ % 12 == 0) manager->swipeTo(manager->currentScreen == 0 ? 1 : 0);
        rt.step(engine::headless::kFrameTime);
        if (mode >= 1) benchmark::DoNotOptimize(engine::collectDrawList(rt));
    }
}
BENCHMARK(BM_DotStudioFrameAllTiles)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
