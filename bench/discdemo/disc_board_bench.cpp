// The disc demo on its largest board (level 197: 7 x 11 with 61 discs):
// building the level (container, board, 61 discs from the template, then
// neighbours, colouring, scrambling and the board's disc collection), the
// set-up steps alone, and one headless frame while four discs turn.
#include <benchmark/benchmark.h>

#include "art/art.h"
#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/board/grid_creator.h"
#include "discdemo/flow/gameplay_manager.h"
#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "scene/scene.h"
#include "startup/run_wide.h"

namespace {

constexpr int kLargestLevel = 197;
constexpr size_t kDiscs = 61;

struct DemoRun {
    engine::Runtime rt{std::make_unique<engine::MemorySettingsStore>()};
    DemoRun() {
        art::registerAll();
        rt.camera().setViewport(540, 960);
        createRunWideObjects(rt);
        GameplayManager::levelIndex = kLargestLevel;
        Scene::loadLevel(Scene::SPINDRA_DEMO);
        frames(120);  // the discs have grown in
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.step(engine::headless::kFrameTime);
    }
    GridCreator* grid() const { return rt.findWithTag("Creator")->getComponent<GridCreator>(); }
};

void BM_DiscLevelBuildSevenByElevenSixtyOneDiscs(benchmark::State& state) {
    DemoRun run;
    GridCreator* grid = run.grid();
    for (auto _ : state) {
        state.PauseTiming();
        run.rt.destroy(grid->gameplayItemContainer.get());
        run.frames(1);
        state.ResumeTiming();
        grid->CreateLevel(kLargestLevel);
    }
    if (run.rt.findAllWithTag("Disc").size() != kDiscs) state.SkipWithError("not 61 discs");
}
BENCHMARK(BM_DiscLevelBuildSevenByElevenSixtyOneDiscs)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Steps 1-4 on discs that already exist: neighbours, colouring, scrambling, collection.
void BM_DiscLevelSetUpStepsSevenByEleven(benchmark::State& state) {
    DemoRun run;
    GridCreator* grid = run.grid();
    GridCreator::DiscGrid cells(7, std::vector<engine::GameObject*>(11, nullptr));
    for (engine::GameObject* go : run.rt.findAllWithTag("Disc")) {
        const int cell = std::stoi(go->name.substr(5));
        cells[size_t(cell / 11)][size_t(cell % 11)] = go;
    }
    for (auto _ : state) {
        for (auto* d : run.rt.findObjectsOfType<DiscManager>()) d->discFilled = false;
        grid->AssignNeighbours(cells);
        grid->ColorDisc();
        grid->RandomlyRotateDisc();
    }
    if (grid->brain->getComponent<Brain>()->discFeteched.size() != kDiscs) state.SkipWithError("not 61 discs");
}
BENCHMARK(BM_DiscLevelSetUpStepsSevenByEleven)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One frame of the 7 x 11 board while four discs turn: a disc whose turn has
// ended is given the next one, as a player tapping four discs in turn would.
void BM_DiscFrameFourDiscsTurning(benchmark::State& state) {
    DemoRun run;
    std::vector<DiscManager*> turning;
    for (DiscManager* d : run.rt.findObjectsOfType<DiscManager>())
        if (turning.size() < 4) turning.push_back(d);
    Brain* brain = run.grid()->brain->getComponent<Brain>();
    for (auto _ : state) {
        for (DiscManager* d : turning)
            if (d->turnsRunning() == 0) d->startCoroutine(d->_rotateDisc(1, DiscManager::ROTATION_SPEED));
        run.rt.step(engine::headless::kFrameTime);
    }
    if (brain->winOptionGenerated || run.rt.screenChangePending()) state.SkipWithError("board solved meanwhile");
}
BENCHMARK(BM_DiscFrameFourDiscsTurning)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
