#pragma once
#include <gtest/gtest.h>

#include <string>

#include "art/art.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "screens/dot_studio/dot_studio_manager.h"
#include "support/harness.h"

// A run on the main menu (or another screen) from which the dot studio is
// entered, with readers for its tiles, pages and the stored style.
struct StudioFixture : ::testing::Test {
    Harness h;

    void SetUp() override {
        art::registerAll();
        h.createRunWide();
        // A small level current, so a board screen entered before or after the
        // studio has a board to build.
        auto* store = SaveLevelInformation::find();
        store->numOfRows = store->numOfColumns = 3;
        store->startingPosition = 0;
        store->numOfSteps = 9;
    }

    // Stores a style pair as an earlier visit (or an edited store) left it.
    void storeStyle(int index, int activated) {
        h.prefs().setInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, index);
        h.prefs().setInt(Pref::IS_DOT_STUDIO_ACTIVATED, activated);
    }
    int storedIndex() { return h.prefs().getInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, -99); }
    int storedActivated() { return h.prefs().getInt(Pref::IS_DOT_STUDIO_ACTIVATED, -99); }

    // Enters the studio from `from` and lets the buttons and highlight settle.
    void openStudio(const std::string& from = "MainMenu") {
        h.enter(from);
        h.enter("DotStudio");
        h.seconds(0.3f);
    }

    DotStudioManager& manager() {
        engine::GameObject* go = h.find("DotStudioManager");
        if (!go) throw std::runtime_error("no studio");
        return *go->getComponent<DotStudioManager>();
    }
    engine::GameObject& tile(int n) {
        engine::GameObject* go = h.find("DotShape " + std::to_string(n));
        if (!go) throw std::runtime_error("no tile " + std::to_string(n));
        return *go;
    }
    bool highlighted(int n) {
        engine::GameObject* mark = tile(n).findChild("Select");
        return mark && mark->activeSelf();
    }
    float viewWidth() { return h.rt.camera().visibleWorldWidth(); }
    // Horizontal drag by `pixels` (negative: to the left) starting at a world
    // point; the default start and the drags used keep between the tiles.
    void swipe(float pixels, engine::Vec3 from = {0, -1.2f, 0}) {
        engine::Vec2 start = h.rt.camera().worldToScreen(from);
        h.down(from);
        h.move(h.rt.camera().screenToWorld({start.x + pixels / 2, start.y}));
        h.move(h.rt.camera().screenToWorld({start.x + pixels, start.y}));
        h.up();
        h.seconds(0.3f);
    }
};
