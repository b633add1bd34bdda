// The journey's flow through real screens: the main-menu rate prompt by start
// count, level tiles on "World" for both platform kinds, and the endless mode
// from its entry screen to a completed board and back to the main menu.
#include <gtest/gtest.h>

#include "art/art.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/catalogue/level_pool.h"
#include "scene/scene.h"
#include "startup/run_options.h"
#include "support/harness.h"

namespace {

// A run started the way the program starts it, from the splash with quick
// loading, on a store that already counts `earlierStarts` starts and has a
// store link to rate at.
void startRun(Harness& h, int earlierStarts, int rated = 0) {
    h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");
    h.prefs().setInt("session_count", earlierStarts);
    h.prefs().setInt("RateStatus", rated);
    RunOptions::quickLoad = true;
    h.rt.loadScreenNow(Scene::SPLASH);
    h.frames(2);
    RunOptions::quickLoad = false;
}

bool ratePromptShown(Harness& h) { return h.find("RatePopup(Clone)") != nullptr; }

TEST(MainMenuRatePrompt, ShowsOnTheSixthEleventhSixteenthStartOnly) {
    // Earlier starts stored when the run begins → prompt on the main menu.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {4, false}, {5, true},  {6, false},
                                          {9, false}, {10, true}, {15, true}, {16, false}};
    for (auto [earlier, shown] : cases) {
        Harness h;
        startRun(h, earlier);
        ASSERT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU) << earlier;
        EXPECT_EQ(ratePromptShown(h), shown) << earlier;
    }
}

TEST(MainMenuRatePrompt, AtMostOncePerRunAndNeverAfterRating) {
    {
        Harness h;
        startRun(h, 10);
        ASSERT_TRUE(ratePromptShown(h));
        h.enter("Credits");
        h.enter("MainMenu");
        EXPECT_FALSE(ratePromptShown(h)) << "second visit of the same run";
    }
    {
        Harness h;  // a new run starts with the flag clear again
        startRun(h, 10);
        EXPECT_TRUE(ratePromptShown(h));
    }
    {
        Harness h;
        startRun(h, 10, /*rated=*/1);
        EXPECT_FALSE(ratePromptShown(h));
    }
}

int clicks(Harness& h) {
    int n = 0;
    for (const auto& s : h.rt.soundsPlayed()) n += s.clip == "Click";
    return n;
}

// "World" of world 3 with levels 0 … 2 completed, entered from "WorldSelect".
void openWorld3(Harness& h, engine::PlatformKind kind) {
    art::registerAll();
    h.rt.platform().kind = kind;
    h.createRunWide();
    auto* store = SaveLevelInformation::find();
    store->SaveWorld(3);
    store->maxLevelCompleted[3] = 2;
    h.enter("WorldSelect");
    h.enter("World");
    h.seconds(0.6f);  // every tile has popped in
}

class LevelTileTap : public ::testing::TestWithParam<engine::PlatformKind> {};

// On a touch device the pager takes the tap; in the desktop editor the input
// manager does. Either way the tile's level becomes current, copied from the
// catalogue, and the board screen is entered.
TEST_P(LevelTileTap, AnOpenTileMakesItsLevelCurrentAndEntersGamePlay) {
    Harness h;
    openWorld3(h, GetParam());
    BrainOfGame::levelCompletedThisSession = 3;
    ASSERT_TRUE(h.tapObject("Level 3"));
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::GAMEPLAY);
    EXPECT_EQ(clicks(h), 1);
    auto* store = SaveLevelInformation::find();
    LevelInformation expected = LevelPool::getLevel(3, 3);
    EXPECT_EQ(store->worldNum, 3);
    EXPECT_EQ(store->levelNum, 3);
    EXPECT_EQ(store->numOfRows, expected.GetNumOfRows());
    EXPECT_EQ(store->numOfColumns, expected.GetNumOfColumns());
    EXPECT_EQ(store->startingPosition, expected.GetStartingPosition());
    EXPECT_EQ(store->blockedNodes, expected.blockedNodes);
    if (GetParam() == engine::PlatformKind::TouchDevice) {
        EXPECT_EQ(BrainOfGame::levelCompletedThisSession, 0);  // the pager restarts the ad count
    }

    h.seconds(0.3f);  // the board takes touches and shows the level's start
    BrainOfGame* brain = BrainOfGame::find();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->pathCells(), std::vector<int>{expected.GetStartingPosition()});
}

TEST_P(LevelTileTap, ALockedTileKeepsTheScreenAndTheCurrentLevel) {
    Harness h;
    openWorld3(h, GetParam());
    SaveLevelInformation::find()->SaveLevel(1);
    ASSERT_TRUE(h.tapObject("Level 4"));
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "World");
    EXPECT_EQ(SaveLevelInformation::find()->levelNum, 1);
    // The input manager clicks for a locked tile; the pager stays silent.
    EXPECT_EQ(clicks(h), GetParam() == engine::PlatformKind::DesktopEditor ? 1 : 0);
}

class LevelGridBack : public ::testing::TestWithParam<engine::PlatformKind> {};

// The back key on a world's level grid goes to the worlds, once, whoever
// takes it (the pager on a touch device, the input manager in the editor);
// a second back goes on to the main menu.
TEST_P(LevelGridBack, TheBackKeyOnTheLevelGridGoesToTheWorldsOnce) {
    Harness h;
    openWorld3(h, GetParam());
    h.back();
    h.frames(2);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::WORLD_SELECT);
    h.seconds(0.5f);
    h.back();
    h.frames(2);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
}

INSTANTIATE_TEST_SUITE_P(PlatformKinds, LevelGridBack,
                         ::testing::Values(engine::PlatformKind::TouchDevice, engine::PlatformKind::DesktopEditor),
                         [](const auto& info) {
                             return info.param == engine::PlatformKind::TouchDevice ? "Touch" : "Editor";
                         });

INSTANTIATE_TEST_SUITE_P(PlatformKinds, LevelTileTap,
                         ::testing::Values(engine::PlatformKind::TouchDevice, engine::PlatformKind::DesktopEditor),
                         [](const auto& info) {
                             return info.param == engine::PlatformKind::TouchDevice ? "Touch" : "Editor";
                         });

std::string counterText(Harness& h) {
    engine::GameObject* counter = h.find("DotInfinityCounter");
    return counter ? counter->getComponent<engine::TextRenderer>()->text : "(none)";
}

// Runs frames until the endless screen has been entered again (a new counter
// object), at most `limit` seconds.
bool waitForNextBoard(Harness& h, const std::string& before, float limit) {
    for (float t = 0; t < limit; t += Harness::kFrame) {
        h.frames(1);
        if (counterText(h) != before && counterText(h) != "(none)") return true;
    }
    return false;
}

TEST(EndlessMode, FromTheMenuThroughACompletedBoardAndBack) {
    Harness h;
    startRun(h, 1);
    h.seconds(2);  // the menu's items have come in
    ASSERT_TRUE(h.tapObject("DotInfinitySelection"));
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinitySelection");
    ASSERT_TRUE(h.tapObject("DotInfinity"));
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinity");
    EXPECT_EQ(counterText(h), "001");

    // The board is the level drawn last, from the catalogue.
    auto* store = SaveLevelInformation::find();
    LevelInformation drawn = LevelPool::getLevel(store->worldNum, store->levelNum);
    h.seconds(0.3f);
    BrainOfGame* brain = BrainOfGame::find();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->noOfRows, drawn.GetNumOfRows());
    EXPECT_EQ(brain->startPosition, drawn.GetStartingPosition());

    const auto prefsBefore = h.prefs().all();
    ASSERT_TRUE(h.tapObject("Solver"));
    ASSERT_TRUE(waitForNextBoard(h, "001", 60)) << "the solved board was not followed by a new one";
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinity");
    EXPECT_EQ(counterText(h), "002");
    // The only key it writes is the endless mode's own best streak.
    auto prefsAfter = h.prefs().all();
    EXPECT_EQ(prefsAfter.count("EndlessBest"), 1u);
    prefsAfter.erase("EndlessBest");
    EXPECT_EQ(prefsAfter, prefsBefore) << "an endless board stores no journey progress";
    EXPECT_EQ(h.find("LevelCompletedPopup(Clone)"), nullptr);

    // The back key ends the streak on the main menu; the next one starts at 1.
    h.seconds(0.3f);
    h.back();
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
    EXPECT_EQ(DotInfinityCounter::counter, 0);
    h.seconds(2);
    ASSERT_TRUE(h.tapObject("DotInfinitySelection"));
    ASSERT_TRUE(h.tapObject("DotInfinity"));
    EXPECT_EQ(counterText(h), "001");
}

}  // namespace
