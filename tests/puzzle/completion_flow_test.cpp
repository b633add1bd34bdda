#include "analytics/clients/analytics_client.h"
#include "analytics/level_stats/level_stats.h"
#include "board_fixture.h"
#include "engine/registry.h"
#include "progress/endless/dot_infinity_counter.h"
#include "puzzle/ads/ads_controller.h"
#include "scene/scene.h"
#include "screens/focus/focus_ring.h"
#include "startup/run_options.h"

namespace {

struct CompletionFlow : BoardFixture {
    // The flag is static and outlives a test, so it is switched off here or later tests would get
    // an ad card.
    void TearDown() override { RunOptions::adsEnabled = false; }
    void completeThreeByThree() {
        dragAndRelease({7, 6, 3, 0, 1, 2, 5, 8});
        h.frames(1);
    }
};

TEST_F(CompletionFlow, GamePlaySavesCountsAndShowsTheNextLevelPopup) {
    store->SaveWorld(0);
    store->levelNum = 0;
    play();
    completeThreeByThree();
    EXPECT_TRUE(brain().playerWonGame);
    EXPECT_FALSE(brain().isInputEnabled);
    // The zero-based level index is saved, so finishing the first level stores 0; the default -9
    // tells that from a missing key.
    EXPECT_EQ(h.prefs().getInt("World1LevelCompleted", -9), 0);
    EXPECT_EQ(h.prefs().getInt("session", 0), 1);
    // Level statistics counted global level 0 + 1 of world 0 + 1 (key "11").
    EXPECT_EQ(h.prefs().getInt("11", 0), 1);
    EXPECT_EQ(h.prefs().getInt("LevelsPlayed", 0), 1);
    EXPECT_EQ(LevelStats::instance->levelsPlayed, 1);
    EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    int wins = 0;
    for (auto& s : h.rt.soundsPlayed()) wins += s.clip == "Win";
    EXPECT_EQ(wins, 1);
    h.frames(5);  // the latch keeps it from completing twice
    EXPECT_EQ(h.prefs().getInt("session", 0), 1);
}

TEST_F(CompletionFlow, MainMenuFromTheCompletedPopupIsNoExitOfTheLevel) {
    store->SaveWorld(0);
    store->levelNum = 0;
    play();
    completeThreeByThree();
    h.frames(1);
    engine::GameObject* popup = h.find("LevelCompletedPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    h.seconds(0.3f);  // its buttons appear one after another
    engine::GameObject* mainMenu = nullptr;
    for (engine::GameObject* go : h.rt.findAllWithTag("Button"))
        if (go->name.find("OpenMainMenu") != std::string::npos) mainMenu = go;
    ASSERT_NE(mainMenu, nullptr);
    h.tap(mainMenu->transform().position());
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
    for (auto& e : AnalyticsClient::recent()) EXPECT_NE(e.name, "LevelEnd") << "the level was completed, not left";
}

TEST_F(CompletionFlow, TheLastLevelOfAWorldShowsWorldCompleted) {
    store->SaveWorld(3);
    // Index 159 is the last of the world's 160 levels, and world index 3 is saved under the key
    // with the 4.
    store->levelNum = 159;
    play();
    completeThreeByThree();
    EXPECT_NE(h.find("WorldCompleted(Clone)"), nullptr);
    EXPECT_EQ(h.find("LevelCompletedPopup(Clone)"), nullptr);
    EXPECT_EQ(h.prefs().getInt("World1Leve4Completed", -9), 159);
    EXPECT_EQ(h.prefs().getInt("session", 0), 1);
}

TEST_F(CompletionFlow, WithAnAdTheCompletionWaitsForTheCardToClose) {
    RunOptions::adsEnabled = true;
    play();
    completeThreeByThree();
    ASSERT_NE(h.find("ShowAd"), nullptr);
    // The win is held back while the card is open, so playerWonGame stays false until it closes.
    EXPECT_FALSE(brain().playerWonGame);
    h.frames(10);
    EXPECT_EQ(h.find("LevelCompletedPopup(Clone)"), nullptr);
    h.tapObject("CloseAd");
    h.frames(2);
    EXPECT_EQ(h.find("ShowAd"), nullptr);
    EXPECT_TRUE(brain().playerWonGame);
    EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    EXPECT_EQ(h.prefs().getInt("session", 0), 1);
}

// The back key is refused while the card is up, so a player on keys or a
// controller must be able to press its close button through the focus ring.
TEST_F(CompletionFlow, TheAdCardClosesByTheFocusRingAsByATap) {
    RunOptions::adsEnabled = true;
    for (const bool controller : {false, true}) {
        play();
        completeThreeByThree();
        ASSERT_NE(h.find("ShowAd"), nullptr);
        h.key(engine::Key::Tab);
        FocusRing* ring = FocusRing::find(h.rt);
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ring->focused(), nullptr);
        EXPECT_EQ(ring->focused()->name, "CloseAd");
        if (controller) {
            h.rt.input().padDown(engine::PadButton::A);
            h.frames(1);
            h.rt.input().padUp(engine::PadButton::A);
        } else {
            h.key(engine::Key::Enter);
        }
        h.frames(2);
        EXPECT_EQ(h.find("ShowAd"), nullptr) << (controller ? "pad A" : "Enter");
        EXPECT_TRUE(brain().playerWonGame);
        EXPECT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    }
}

TEST_F(CompletionFlow, EndlessBoardsSaveNothingAndLoadAnotherRandomBoard) {
    play("DotInfinity");
    // Read after play(), so that just the change made by moving on to the next board is measured.
    const int counterBefore = DotInfinityCounter::counter;
    completeThreeByThree();
    // The "Solved" moment: the win's steps are done (sound, board won and
    // closed, next level drawn) and the solved board stays in view.
    BrainOfGame* solved = &brain();
    EXPECT_TRUE(solved->playerWonGame);
    EXPECT_FALSE(solved->isInputEnabled);
    int wins = 0;
    for (auto& s : h.rt.soundsPlayed()) wins += s.clip == "Win";
    EXPECT_EQ(wins, 1);
    ASSERT_NE(h.find("Solved"), nullptr);
    EXPECT_EQ(h.find("Solved")->getComponent<engine::TextRenderer>()->text, "Solved");
    // The same board object must still be there 0.1 s before the pause ends; the 0.15 s that
    // follow carry the run past it.
    h.seconds(BrainOfGame::kEndlessSolvedSeconds - 0.1f);
    EXPECT_EQ(BrainOfGame::find(), solved);
    EXPECT_EQ(DotInfinityCounter::counter, counterBefore);
    h.seconds(0.15f);
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinity");
    EXPECT_EQ(DotInfinityCounter::counter, counterBefore + 1);
    EXPECT_EQ(h.find("Solved"), nullptr);
    EXPECT_FALSE(h.prefs().hasKey("World1LevelCompleted"));
    EXPECT_EQ(h.prefs().getInt("session", 0), 0);
    EXPECT_NE(BrainOfGame::find(), nullptr);
    EXPECT_FALSE(BrainOfGame::find()->playerWonGame);
}

// Adds to the fixture what the prompt needs: a popup template and a store link. An empty template
// is registered when none exists, since the tests look just for the clone's name.
struct TenthLevelPrompt : BoardFixture {
    void SetUp() override {
        BoardFixture::SetUp();
        if (!engine::Registry::findTemplate("RatePopup"))
            engine::Registry::addTemplate("RatePopup", [](engine::GameObject&) {});
        h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");  // somewhere to rate at
    }
    bool promptShown() { return h.find("RatePopup(Clone)") != nullptr; }
};

TEST_F(TenthLevelPrompt, OpensOnceOnTheTenthLevelOfTheFirstWorld) {
    store->SaveWorld(0);
    store->levelNum = 9;
    play();
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(h.prefs().getInt("rate10LevelShown", 0), 1);
    play();
    EXPECT_FALSE(promptShown());
}

TEST_F(TenthLevelPrompt, OtherLevelsAndRatedGamesShowNoPrompt) {
    struct Case { int world, level, rated; };
    // Each row breaks one condition: the level, the world, then the rating.
    for (Case c : {Case{0, 10, 0}, Case{1, 9, 0}, Case{0, 9, 1}}) {
        h.prefs().setInt("RateStatus", c.rated);
        store->SaveWorld(c.world);
        store->levelNum = c.level;
        play();
        EXPECT_FALSE(promptShown()) << c.world << " " << c.level;
    }
}

TEST_F(TenthLevelPrompt, WaitsForAStoreLinkToRateAt) {
    // A bare scheme with no host counts as no link, and the shown flag must stay 0 so the prompt
    // can still come.
    h.prefs().setString("Link.StoreUrl", "http://");
    store->SaveWorld(0);
    store->levelNum = 9;
    play();
    EXPECT_FALSE(promptShown());
    EXPECT_EQ(h.prefs().getInt("rate10LevelShown", 0), 0) << "still to come once there is a link";
}

TEST_F(TenthLevelPrompt, AlsoOpensOnTheEndlessBoard) {
    store->SaveWorld(0);
    store->levelNum = 9;
    play("DotInfinity");
    EXPECT_TRUE(promptShown());
}

TEST_F(TenthLevelPrompt, NextLevelAfterTheNinthLevelEntersTheTenthWithItsPromptOnce) {
    store->SaveWorld(0);
    store->SaveLevel(8);
    play();
    // Called without playing the board; it moves the store from index 8 to 9, the tenth level.
    brain().LoadNextLevel();
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "GamePlay");
    EXPECT_EQ(store->levelNum, 9);
    EXPECT_EQ(BrainOfGame::levelNumber, 9);
    EXPECT_EQ(BrainOfGame::levelCompletedThisSession, 1);
    EXPECT_EQ(brain().numOfSteps, store->numOfSteps);
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(h.prefs().getInt("rate10LevelShown", 0), 1);
    // Gives the new board the same 0.25 s that play() waits for its start piece.
    h.seconds(0.25f);
    brain().LoadNextLevel();  // level index 10: no prompt
    h.frames(1);
    EXPECT_EQ(store->levelNum, 10);
    EXPECT_EQ(BrainOfGame::levelCompletedThisSession, 2);
    EXPECT_FALSE(promptShown());
}

TEST(AdsController, CallsBackOnceAtOnceWhenAdsAreOff) {
    Harness h;
    int calls = 0;
    // No frame runs before the check, so the callback must be called inside ShowInterstitialAd()
    // itself.
    AdsController::instance().ShowInterstitialAd([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    AdsController::instance().ShowRewardedAd();
    h.frames(1);
    EXPECT_EQ(h.find("ShowAd"), nullptr);
    EXPECT_EQ(calls, 1);
}

TEST(AdsController, TheHouseCardCallsBackOnceHoweverItCloses) {
    Harness h;
    RunOptions::adsEnabled = true;
    int calls = 0;
    AdsController::instance().ShowInterstitialAd([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // Destroying the card skips its close button, yet the callback must still run, once.
    h.rt.destroy(h.find("ShowAd"));
    h.frames(2);
    EXPECT_EQ(calls, 1);
    // This test has no CompletionFlow::TearDown(), so it resets the flag itself.
    RunOptions::adsEnabled = false;
}

}  // namespace
