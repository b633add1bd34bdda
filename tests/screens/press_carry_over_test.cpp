// A press that opens a screen belongs to the screen it began on: its release,
// or a drag that goes on after the new screen is up, does nothing there.
#include <gtest/gtest.h>

#include "art/art.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "screens/dot_studio/dot_studio_manager.h"
#include "scene/scene.h"
#include "support/harness.h"

namespace {

struct CarryOver : ::testing::Test {
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
    }
    // Press at a world point, keep the finger down `held` seconds, lift it.
    void slowTap(engine::Vec3 at, float held) {
        h.down(at);
        h.seconds(held);
        h.up();
    }
};

TEST_F(CarryOver, TheTapThatOpensTheDotStudioChoosesNoStyle) {
    // Away from the button's centre: in the studio that point is on a tile.
    for (float held : {0.f, 0.3f}) {
        h.prefs().setInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, 0);
        h.prefs().setInt(Pref::IS_DOT_STUDIO_ACTIVATED, 0);
        h.enter("MainMenu");
        h.seconds(2);
        slowTap({-0.55f, -1.5f, 0}, held);
        h.seconds(0.3f);
        ASSERT_EQ(Scene::CURRENT_SCENE, "DotStudio") << held;
        auto* studio = h.find("DotStudioManager")->getComponent<DotStudioManager>();
        EXPECT_EQ(studio->selectDotShapeIndex, -1) << held;
        for (engine::GameObject* tile : h.rt.findAllWithTag("DotShape"))
            EXPECT_FALSE(tile->findChild("Select")->activeSelf()) << held << " " << tile->name;
        ASSERT_TRUE(h.tapObject("SaveDotStudio"));
        h.frames(1);
        EXPECT_EQ(h.prefs().getInt(Pref::IS_DOT_STUDIO_ACTIVATED, -1), 0) << held;
    }
}

TEST_F(CarryOver, TheSlowTapThatOpensAWorldStartsNoLevel) {
    auto* store = SaveLevelInformation::find();
    for (int world = 0; world < 8; ++world) store->maxLevelCompleted[size_t(world)] = 159;
    // Every tile open, so whatever lies under the finger would start.
    // Points on a world tile that are over a level tile of the grid it opens.
    const engine::Vec3 points[] = {{-0.97f, 1.455f, 0}, {-0.97f, -0.485f, 0}, {0.97f, -0.485f, 0}};
    for (engine::Vec3 at : points) {
        h.enter("WorldSelect");
        h.seconds(0.5f);
        ASSERT_EQ(h.rt.pointQuery(at).object->tag, "World");
        // Held past the level grid's own start-up pause, released over its tiles.
        slowTap(at, 0.4f);
        h.seconds(0.3f);
        EXPECT_EQ(Scene::CURRENT_SCENE, "World") << at.x << " " << at.y;
    }
}

TEST_F(CarryOver, TheDragThatOpensALevelDrawsNothingOnItsBoard) {
    auto* store = SaveLevelInformation::find();
    store->worldNum = 0;
    store->maxLevelCompleted[0] = -1;
    // In the desktop editor kind a level tile starts its level on the press.
    h.rt.platform().kind = engine::PlatformKind::DesktopEditor;
    h.enter("World");
    h.seconds(0.6f);
    h.down(h.find("Level 0")->transform().position());
    h.seconds(0.4f);  // the board is up and takes touches
    ASSERT_EQ(Scene::CURRENT_SCENE, "GamePlay");
    BrainOfGame* brain = BrainOfGame::find();
    ASSERT_NE(brain, nullptr);
    const int start = brain->pathCells().front();
    const int next = brain->neighbourArray.at(size_t(start))[0] >= 0 ? brain->neighbourArray[size_t(start)][0]
                   : brain->neighbourArray[size_t(start)][1] >= 0  ? brain->neighbourArray[size_t(start)][1]
                   : brain->neighbourArray[size_t(start)][2] >= 0  ? brain->neighbourArray[size_t(start)][2]
                                                                   : brain->neighbourArray[size_t(start)][3];
    ASSERT_GE(next, 0);
    const int columns = store->numOfColumns;
    h.move(brain->positionMatrix.at(size_t(next / columns)).at(size_t(next % columns)));
    h.frames(2);
    EXPECT_EQ(brain->pathCells(), std::vector<int>{start});
    h.up();
    // The next press is the board's.
    h.tap(brain->positionMatrix[size_t(next / columns)][size_t(next % columns)]);
    EXPECT_EQ(brain->pathCells(), (std::vector<int>{start, next}));
}

}  // namespace
