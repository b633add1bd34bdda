/*
 * Drives the level and world grids through the harness, then reads the outcome off the scene
 * objects, the store and the camera. The level grid tests share openWorld, which writes progress
 * to the store before entering the screens, so that the tiles and the pager start from it. Levels,
 * worlds and pages count from 0 in the code, while labels and page dots count from 1. The last
 * test needs no scene.
 */
#include <gtest/gtest.h>

#include "motion/ambient/zoom_in_out.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "screens/selection/camera_movement.h"
#include "screens/selection/level_tile_info.h"
#include "screens/selection/world_name.h"
#include "support/harness.h"
#include "theme/constants.h"

namespace {

// Opens world `world` with `maxCompleted` as its highest completed level and
// waits until every tile exists and the pager has scrolled.
void openWorld(Harness& h, int world, int maxCompleted) {
    h.createRunWide();
    auto* store = SaveLevelInformation::find();
    store->worldNum = world;
    // A value of -1 stands for no level done. The level after the highest completed one is open
    // too, so -1 opens level 0 alone.
    store->maxLevelCompleted[size_t(world)] = maxCompleted;
    h.enter("WorldSelect");
    h.enter("World");
    h.seconds(0.6f);
}

int pageInView(Harness& h) { return h.find("Main Camera")->getComponent<CameraMovement>()->sceneIndex; }

TEST(LevelSelection, FreshWorldOpensOnlyItsFirstLevelWhichPulses) {
    Harness h;
    openWorld(h, 2, -1);
    int tiles = 0;
    for (auto* go : h.rt.findAllWithTag("Level")) {
        ++tiles;
        auto* info = go->getComponent<LevelTileInfo>();
        EXPECT_EQ(info->locked(), info->info.levelNum > 0) << go->name;
        EXPECT_EQ(go->findChild("Block")->activeSelf(), info->info.levelNum > 0) << go->name;
        EXPECT_EQ(go->getComponent<ZoomInOut>()->loop, info->info.levelNum == 0) << go->name;
    }
    EXPECT_EQ(tiles, 160);
    engine::GameObject* tile39 = h.find("Level 39");
    ASSERT_NE(tile39, nullptr);
    EXPECT_EQ(tile39->findChild("LevelNumber")->getComponent<engine::TextRenderer>()->text, "40");
    EXPECT_EQ(pageInView(h), 0);
}

TEST(LevelSelection, AutoscrollShowsThePageOfTheHighestCompletedLevel) {
    // The page is the highest completed level divided by 40, rounded down: 119 gives 2, and 39
    // still gives 0 although level 40, the next one to play, lies on page 1. With nothing
    // completed the first page shows.
    const std::pair<int, int> cases[] = {{-1, 0}, {39, 0}, {40, 1}, {119, 2}, {159, 3}};
    for (auto [maxCompleted, page] : cases) {
        Harness h;
        openWorld(h, 0, maxCompleted);
        EXPECT_EQ(pageInView(h), page) << maxCompleted;
        // Pages lie side by side, each 5.625 world units wide, so page 3 puts the camera at
        // 16.875.
        EXPECT_FLOAT_EQ(h.rt.camera().position.x, 5.625f * float(page)) << maxCompleted;
        EXPECT_TRUE(h.log.contains("ScrollTo: " + std::to_string(page)));
        // The dot of the page in view carries the world colour, the others grey.
        for (int dot = 1; dot <= 4; ++dot) {
            auto color = h.find("PageCounter")->findChild(std::to_string(dot))->getComponent<engine::SpriteRenderer>()->color;
            // Page n lights dot n + 1. Both sides are booleans: a dot must have the grey's exact
            // red value precisely when it is not the page's own.
            EXPECT_EQ(color.r == 0.6156863f, dot != page + 1) << maxCompleted << " dot " << dot;
        }
    }
}

TEST(LevelSelection, ALongSwipePagesAndStartsNothing) {
    Harness h;
    openWorld(h, 0, -1);
    h.down({2, 0, 0});
    h.move({-1, 0, 0});
    h.up();
    h.seconds(1);
    EXPECT_EQ(pageInView(h), 1);
    EXPECT_NEAR(h.rt.camera().position.x, 5.625f, 1e-4f);
    // The release that ends a swipe must not count as a tap as well, or it could open a level.
    EXPECT_EQ(Scene::CURRENT_SCENE, "World");
}

TEST(LevelSelection, SwipingPastTheRateCardPlaysThePageSoundAndStays) {
    Harness h;
    openWorld(h, 0, 159);
    size_t before = h.rt.soundsPlayed().size();
    auto* camera = h.find("Main Camera")->getComponent<CameraMovement>();
    camera->fwd = camera->bck = std::make_shared<engine::AudioClip>(engine::AudioClip{"Page", 22050, {0.f, 0.f}, {}, 0});
    camera->MoveCamera(true);  // the rate card after the last page of levels
    h.seconds(0.5f);
    EXPECT_EQ(camera->sceneIndex, 4);
    camera->MoveCamera(true);
    h.seconds(0.5f);
    // Page 4 is the end: a further step forward leaves the index there, yet its sound still plays,
    // which is why two calls add two sounds.
    EXPECT_EQ(camera->sceneIndex, 4);
    EXPECT_EQ(h.rt.soundsPlayed().size(), before + 2);
}

TEST(LevelSelection, TheRateCardAfterTheLastPageIsReachedAndItsRateRowFires) {
    Harness h;
    h.prefs().setString(Constants::STORE_URL_LINK.key, "https://store.example/tessaline");
    openWorld(h, 0, 159);
    h.down({2, 0, 0});
    h.move({-1, 0, 0});
    h.up();
    h.seconds(1);
    EXPECT_EQ(pageInView(h), 4);
    EXPECT_NEAR(h.rt.camera().position.x, 4 * 5.625f, 1e-4f);
    auto dotColor = [&](int dot) {
        return h.find("PageCounter")->findChild(std::to_string(dot))->getComponent<engine::SpriteRenderer>()->color;
    };
    EXPECT_NE(dotColor(5).r, 0.6156863f) << "the card's own dot is lit";
    EXPECT_EQ(dotColor(4).r, 0.6156863f);
    ASSERT_TRUE(h.tapObject("Rate(Clone)"));  // the card's staged "Rate" button
    EXPECT_EQ(h.prefs().getInt("RateStatus", 0), 1);
    ASSERT_EQ(h.rt.platform().openedUrls.size(), 1u);
    EXPECT_EQ(h.rt.platform().openedUrls[0], "https://store.example/tessaline");
}

TEST(LevelSelection, AShortTouchIsATapAndALockedTileDoesNothingAtAll) {
    Harness h;
    openWorld(h, 0, -1);
    size_t before = h.rt.soundsPlayed().size();
    h.tapObject("Level 5");
    EXPECT_EQ(Scene::CURRENT_SCENE, "World");
    EXPECT_EQ(h.rt.soundsPlayed().size(), before);
    // A touch that wanders less than the swipe distance still taps "Up".
    engine::Vec3 up = h.find("Up")->transform().position();
    h.down(up);
    h.move(up + engine::Vec3{0.1f, 0, 0});
    h.up();
    EXPECT_EQ(Scene::CURRENT_SCENE, "WorldSelect");
    h.frames(1);
    EXPECT_NE(h.find("InputManager"), nullptr) << "the input manager is back on";
    EXPECT_FLOAT_EQ(h.rt.camera().position.x, 0);
}

TEST(LevelSelection, WorldTilesShowNameAndLevelsDone) {
    Harness h;
    h.createRunWide();
    // The stored value is a zero-based level, so 0 means one level done and shows as 1/160, while
    // the untouched world 0 shows 0/160.
    SaveLevelInformation::find()->maxLevelCompleted[1] = 0;
    h.enter("WorldSelect");
    h.seconds(0.8f);  // the tiles appear one after another
    engine::GameObject* tile = h.find("World 1");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->findChild("Percentage")->getComponent<engine::TextRenderer>()->text, "1/160");
    EXPECT_EQ(h.find("World 0")->findChild("Percentage")->getComponent<engine::TextRenderer>()->text, "0/160");
    EXPECT_EQ(tile->findChild("Name")->getComponent<engine::TextRenderer>()->text, " World 2");
    EXPECT_FALSE(tile->findChild("Lock")->activeSelf());
    h.tapObject("World 1");
    EXPECT_EQ(Scene::CURRENT_SCENE, "World");
    EXPECT_EQ(SaveLevelInformation::find()->worldNum, 1);
}

TEST(WorldNameWrap, BreaksBeforeAWordThatWouldPassTenCharacters) {
    // Each word follows a space or, when the line would grow past ten characters, a newline, hence
    // the leading space. Adding Ocean to Big Blue would pass ten, so it moves down; Extraordinary
    // has 13 letters and breaks even as the first word.
    EXPECT_EQ(WorldName::wrap("World 1"), " World 1");
    EXPECT_EQ(WorldName::wrap("Tessaline"), " Tessaline");
    EXPECT_EQ(WorldName::wrap("Big Blue Ocean"), " Big Blue\nOcean");
    EXPECT_EQ(WorldName::wrap("Extraordinary"), "\nExtraordinary");
}

}  // namespace
