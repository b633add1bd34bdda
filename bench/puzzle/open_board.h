#pragma once
// The benchmarks' open 12 x 12 board: a runtime entered on "GamePlay" with
// no blocked cell, its start piece (cell 0) placed. What is measured on it
// is left to each benchmark.
#include "art/art.h"
#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "startup/run_wide.h"

inline void enterOpenTwelveByTwelve(engine::Runtime& rt) {
    art::registerAll();
    rt.camera().setViewport(540, 960);
    createRunWideObjects(rt);
    SaveLevelInformation* store = SaveLevelInformation::find();
    store->numOfRows = store->numOfColumns = 12;
    store->startingPosition = 0;
    store->blockedNodes.clear();
    store->numOfSteps = 144;
    Scene::loadLevel("GamePlay");
    for (int i = 0; i < 20; ++i) rt.step(engine::headless::kFrameTime);  // start piece placed
}
