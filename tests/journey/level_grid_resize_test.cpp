// The level grid of "World" when the window changes width: the page in view
// stays centred, its neighbours stay out of view, and paging, the rate card
// and the tiles made after the change keep the new spacing.
#include <gtest/gtest.h>

#include <cmath>

#include "progress/save_level_information.h"
#include "screens/selection/camera_movement.h"
#include "support/harness.h"

namespace {

class LevelGridResize : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override {
        h.createRunWide();
        SaveLevelInformation::find()->worldNum = 1;
        h.enter("WorldSelect");
        h.enter("World");
    }
    int page() { return h.find("Main Camera")->getComponent<CameraMovement>()->sceneIndex; }
    float cameraX() { return h.rt.camera().position.x; }
    float halfView() { return h.rt.camera().visibleWorldWidth() / 2; }
    float tileX(int level) { return h.find("Level " + std::to_string(level))->transform().position().x; }
    // Levels 5n .. 5n+4 make a row of a page: the row's middle tile sits on the page's centre.
    float rowCentre(int firstOfRow) { return tileX(firstOfRow + 2); }
};

TEST_F(LevelGridResize, AWiderWindowShowsOnlyThePageInViewAndPagingKeepsTheNewSpacing) {
    h.seconds(0.6f);
    h.key(engine::Key::Right);
    h.seconds(1);
    ASSERT_EQ(page(), 1);
    h.rt.camera().setViewport(1100, 500);
    h.frames(1);
    const float w = h.rt.camera().visibleWorldWidth();
    EXPECT_NEAR(cameraX(), w, 1e-3f);
    EXPECT_NEAR(rowCentre(40), cameraX(), 1e-3f);
    for (int level : {0, 4, 39, 80, 84}) EXPECT_GT(std::fabs(tileX(level) - cameraX()), halfView()) << level;

    h.key(engine::Key::Right);
    h.seconds(1);
    EXPECT_EQ(page(), 2);
    EXPECT_NEAR(cameraX(), 2 * w, 1e-3f);
    EXPECT_NEAR(rowCentre(80), cameraX(), 1e-3f);
    EXPECT_NEAR(h.find("RateLevelSelectPopup(Clone)")->transform().position().x, 4 * w, 1e-3f);
}

TEST_F(LevelGridResize, TilesMadeAfterAChangeOfWidthTakeTheNewSpacing) {
    h.frames(2);  // the tiles appear one after another over about 0.4 s
    h.rt.camera().setViewport(1100, 500);
    h.seconds(0.6f);
    const float w = h.rt.camera().visibleWorldWidth();
    for (int first : {0, 40, 80, 120, 155}) EXPECT_NEAR(rowCentre(first), w * float(first / 40), 1e-3f) << first;
}

}  // namespace
