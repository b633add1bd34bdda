#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/board/grid_creator.h"
#include "discdemo/flow/gameplay_manager.h"
#include "scene/scene.h"
#include "support/harness.h"

// The disc demo screen driven headless: enter it at a level index with a
// seed, read its discs and controller, and count completion reports (the
// controller logs one line per report).
class DiscDemoTest : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override { h.createRunWide(); }

    void enterDemo(int levelIndex, unsigned seed = 1) {
        GameplayManager::levelIndex = levelIndex;
        h.rt.random().seed(seed);
        h.enter(Scene::SPINDRA_DEMO);
    }

    GameplayManager* flow() const {
        engine::GameObject* creator = h.rt.findWithTag("Creator");
        return creator ? creator->getComponent<GameplayManager>() : nullptr;
    }
    GridCreator* grid() const {
        engine::GameObject* creator = h.rt.findWithTag("Creator");
        return creator ? creator->getComponent<GridCreator>() : nullptr;
    }
    Brain* brain() const { return flow() ? flow()->brain() : nullptr; }
    std::vector<DiscManager*> discs() const { return h.rt.findObjectsOfType<DiscManager>(); }
    DiscManager* disc(const std::string& name) const {
        engine::GameObject* go = h.rt.find(name);
        return go ? go->getComponent<DiscManager>() : nullptr;
    }

    int completionReports() const {
        int n = 0;
        for (const engine::LogLine& line : h.log.lines())
            if (line.text.rfind("SpindraDemo: level ", 0) == 0) ++n;
        return n;
    }

    // Turns every disc back to rotation 0 at once (a solved board).
    void settleSolved() {
        for (DiscManager* d : discs()) {
            d->actualRotaion = 0;
            d->UpdatePieIndex();
            d->transform().localEulerAngles.z = 0;
        }
    }

    void tapDisc(const DiscManager& d) { h.tap(d.transform().position()); }
};
