// Cost of one headless frame of "GamePlay" on a 12 x 12 board whose path
// covers every cell, with the finger held on the last piece (the touch input
// queries the board and forwards the piece every frame).
#include <benchmark/benchmark.h>

#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/open_board.h"

namespace {

void BM_GamePlayFrameFullTwelveByTwelve(benchmark::State& state) {
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    enterOpenTwelveByTwelve(rt);

    BrainOfGame* brain = BrainOfGame::find();
    // A snake through every row: right along even rows, left along odd ones.
    for (int k = 1; k < 144; ++k) {
        int row = k / 12, step = k % 12, column = row % 2 == 0 ? step : 11 - step;
        int prevRow = (k - 1) / 12, prevStep = (k - 1) % 12;
        int prevColumn = prevRow % 2 == 0 ? prevStep : 11 - prevStep;
        int code = prevRow < row ? 1 : (prevColumn < column ? 3 : 2);
        brain->CreatePlayerTile(row, column, code);
    }
    engine::Vec3 last = brain->positionMatrix[11][0];
    rt.input().pointerDown(rt.camera().worldToScreen(last));
    for (int i = 0; i < 60; ++i) rt.step(engine::headless::kFrameTime);  // halos settle
    if (brain->movesMadeByPlayer != 144) state.SkipWithError("path not full");

    for (auto _ : state) rt.step(engine::headless::kFrameTime);
    if (BrainOfGame::find() != brain || brain->movesMadeByPlayer != 144) state.SkipWithError("board changed");
}
BENCHMARK(BM_GamePlayFrameFullTwelveByTwelve)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// One headless frame of "GamePlay" on a 12 x 12 board in which the finger
// flicks across the whole top row: every frame feeds all 12 cells of the row,
// alternately extending the path from the start piece to the row's end (11
// new pieces) and cutting it back to the start piece (11 pieces removed).
void BM_GamePlayFrameFlickFeedsTwelveCells(benchmark::State& state) {
    engine::Runtime rt(std::make_unique<engine::MemorySettingsStore>());
    enterOpenTwelveByTwelve(rt);

    BrainOfGame* brain = BrainOfGame::find();
    // Just outside the row at either end, half a cell pitch beyond the outer cells.
    engine::Vec3 first = brain->positionMatrix[0][0], last = brain->positionMatrix[0][11];
    engine::Vec3 pitch = (last - first) * (1.f / 11);
    engine::Vec2 leftOut = rt.camera().worldToScreen(first - pitch * 0.5f);
    engine::Vec2 rightOut = rt.camera().worldToScreen(last + pitch * 0.5f);
    rt.input().pointerDown(leftOut);
    rt.step(engine::headless::kFrameTime);
    for (int i = 0; i < 60; ++i) rt.step(engine::headless::kFrameTime);  // halo of the start piece settles

    bool outward = true;
    int wrong = 0;
    for (auto _ : state) {
        rt.input().pointerMove(outward ? rightOut : leftOut);
        rt.step(engine::headless::kFrameTime);
        wrong += brain->movesMadeByPlayer != (outward ? 12 : 1);
        outward = !outward;
    }
    if (wrong) state.SkipWithError("the flick did not fill and clear the row");
    if (BrainOfGame::find() != brain) state.SkipWithError("board changed");
}
BENCHMARK(BM_GamePlayFrameFlickFeedsTwelveCells)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
