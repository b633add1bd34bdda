// Paging the level grid of "World" by the arrow keys and by tapping a page
// dot, on both platform kinds.
#include <gtest/gtest.h>

#include "progress/save_level_information.h"
#include "screens/selection/camera_movement.h"
#include "support/harness.h"

namespace {

class LevelGridPaging : public ::testing::TestWithParam<engine::PlatformKind> {
protected:
    Harness h;

    void SetUp() override {
        // The kind is set before the run and its screens are created, so anything that reads it
        // while they are built already finds the test's parameter.
        h.rt.platform().kind = GetParam();
        h.createRunWide();
        SaveLevelInformation::find()->worldNum = 1;
        h.enter("WorldSelect");
        h.enter("World");
        h.seconds(0.6f);
    }
    int page() { return h.find("Main Camera")->getComponent<CameraMovement>()->sceneIndex; }
    float cameraX() { return h.rt.camera().position.x; }
    // Dots are named from 1 while sceneIndex counts from 0, so tapDot(3) leads to page 2.
    void tapDot(int n) { h.tap(h.find("PageCounter")->findChild(std::to_string(n))->transform().position()); }
};

TEST_P(LevelGridPaging, ArrowKeysPageOneWayAndTheOther) {
    ASSERT_EQ(page(), 0);
    h.key(engine::Key::Right);
    h.seconds(1);
    EXPECT_EQ(page(), 1);
    // Pages lie one view width apart: a view 10 units high at 9:16 is 5.625 wide, so page n is
    // centred at n * 5.625.
    EXPECT_NEAR(cameraX(), 5.625f, 1e-3f);
    h.key(engine::Key::Left);
    h.seconds(1);
    EXPECT_EQ(page(), 0);
    h.key(engine::Key::Left);  // nothing before the first page
    h.seconds(1);
    EXPECT_EQ(page(), 0);
    EXPECT_NEAR(cameraX(), 0, 1e-3f);
}

TEST_P(LevelGridPaging, APageDotTakesTheViewToItsPage) {
    tapDot(3);
    h.seconds(1);
    EXPECT_EQ(page(), 2);
    EXPECT_NEAR(cameraX(), 2 * 5.625f, 1e-3f);
    auto dotColour = [&](int n) {
        return h.find("PageCounter")->findChild(std::to_string(n))->getComponent<engine::SpriteRenderer>()->color;
    };
    // Grey is recognised by its exact red component, so this check needs a world colour whose red
    // differs from that value.
    EXPECT_NE(dotColour(3).r, 0.6156863f);  // the current dot carries the world colour
    EXPECT_EQ(dotColour(1).r, 0.6156863f);
    tapDot(1);
    h.seconds(1);
    EXPECT_EQ(page(), 0);
    EXPECT_NEAR(cameraX(), 0, 1e-3f);
    EXPECT_EQ(h.rt.camera().position.y, 0);
}

// Runs both tests once per platform kind.
INSTANTIATE_TEST_SUITE_P(BothPlatformKinds, LevelGridPaging,
                         ::testing::Values(engine::PlatformKind::TouchDevice, engine::PlatformKind::DesktopEditor));

}  // namespace
