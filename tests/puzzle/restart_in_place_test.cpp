// Restart on each board screen rebuilds that same board: the journey level,
// the endless board with its streak count, the tutorial step. It never leads
// into "GamePlay" with a level the player has not opened.
#include <gtest/gtest.h>

#include "analytics/clients/analytics_client.h"
#include "art/art.h"
#include "board_fixture.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/scene.h"
#include "screens/buttons/button_actions.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"

namespace {

// The board fixture's run and store; each case makes its own level current.
struct RestartInPlace : BoardFixture {
    // The restart button of the top bar, or the one in the pause popup.
    void restart(bool fromPausePopup) {
        if (fromPausePopup) {
            ASSERT_TRUE(h.tapObject("Pause"));
            engine::GameObject* popup = h.find("PausePopup(Clone)");
            ASSERT_NE(popup, nullptr);
            h.seconds(0.3f);  // its buttons appear one after another
            engine::GameObject* button = ui::findDescendant(*popup, "Restart");
            ASSERT_NE(button, nullptr);
            h.tap(button->transform().position());
        } else {
            ASSERT_TRUE(h.tapObject("Restart"));
        }
        h.seconds(0.3f);
    }
    std::string counterText() {
        engine::GameObject* c = h.find("DotInfinityCounter");
        return c ? c->getComponent<engine::TextRenderer>()->text : "(none)";
    }
    bool gamePlayEntered() { return h.log.contains("Opening :GamePlay"); }
    void expectJourneyUntouched() {
        for (int w = 1; w <= 8; ++w)
            EXPECT_EQ(h.prefs().getInt("World" + std::to_string(w) + "LevelCompleted", -1), -1) << w;
        EXPECT_EQ(h.prefs().getInt("session", 0), 0);
    }
};

class EndlessRestart : public RestartInPlace, public ::testing::WithParamInterface<bool> {};

TEST_P(EndlessRestart, KeepsTheBoardAndTheStreakAndTheJourneyUntouched) {
    store->saveRandomLevel();
    h.enter("DotInfinity");
    h.seconds(0.3f);
    const int world = store->worldNum, level = store->levelNum;
    EXPECT_EQ(counterText(), "001");

    restart(GetParam());
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinity");
    EXPECT_EQ(store->worldNum, world);
    EXPECT_EQ(store->levelNum, level);
    EXPECT_EQ(counterText(), "001");
    EXPECT_FALSE(gamePlayEntered());

    // Solving the restarted board moves the streak on and stores nothing.
    ASSERT_TRUE(h.tapObject("Solver"));
    for (int i = 0; i < 60 * 60 && counterText() != "002"; ++i) h.frames(1);
    EXPECT_EQ(counterText(), "002");
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinity");
    expectJourneyUntouched();
}

INSTANTIATE_TEST_SUITE_P(TopBarAndPausePopup, EndlessRestart, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "PausePopup" : "TopBar"; });

TEST_F(RestartInPlace, RestartDuringTheEndlessSolvedMomentKeepsTheWin) {
    store->saveRandomLevel();
    h.enter("DotInfinity");
    h.seconds(0.3f);
    ASSERT_TRUE(h.tapObject("Solver"));
    for (int i = 0; i < 60 * 60 && !BrainOfGame::find()->playerWonGame; ++i) h.frames(1);
    ASSERT_TRUE(BrainOfGame::find()->playerWonGame);
    ASSERT_EQ(counterText(), "001");  // the "Solved" moment, before the next board
    const int nextWorld = store->worldNum, nextLevel = store->levelNum;  // drawn at the win

    ASSERT_TRUE(h.tapObject("Restart"));
    h.seconds(BrainOfGame::kEndlessSolvedSeconds + 0.5f);
    EXPECT_EQ(Scene::CURRENT_SCENE, "DotInfinity");
    EXPECT_EQ(counterText(), "002") << "the solved board counts";
    EXPECT_EQ(store->worldNum, nextWorld);
    EXPECT_EQ(store->levelNum, nextLevel);
    for (auto& e : AnalyticsClient::recent()) EXPECT_NE(e.name, "LevelEnd") << "a solved board is not restarted";
}

TEST_F(RestartInPlace, TheTutorialRestartsItsStepAndBackStillLeavesIt) {
    h.enter("MainMenu");
    BoardGenerator::tutorialLevel = 1;
    h.enter("InteractiveTutorial");
    h.seconds(0.3f);
    restart(false);
    EXPECT_EQ(Scene::CURRENT_SCENE, "InteractiveTutorial");
    EXPECT_EQ(BoardGenerator::tutorialLevel, 1);
    EXPECT_FALSE(gamePlayEntered());
    ASSERT_NE(BrainOfGame::find(), nullptr);
    EXPECT_EQ(BrainOfGame::find()->pathCells().size(), 1u);  // a fresh board with its start piece
    h.back();
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
}

TEST_F(RestartInPlace, TheJourneyBoardRestartsTheSameLevel) {
    store->SaveLevel(0);
    h.enter("GamePlay");
    h.seconds(0.3f);
    restart(true);
    EXPECT_EQ(Scene::CURRENT_SCENE, "GamePlay");
    EXPECT_EQ(store->levelNum, 0);
}

TEST_F(RestartInPlace, OffABoardItNeverOpensALockedLevel) {
    h.enter("Credits");
    store->SaveLevel(134);  // locked on a fresh install
    ButtonActions::performButtonAction(ui::makeButton(h.rt, "Restart", "", "", {0, 0, 0}, {1, 1}));
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "Credits");
    store->SaveLevel(0);
    ButtonActions::performButtonAction(ui::makeButton(h.rt, "Restart", "", "", {0, 0, 0}, {1, 1}));
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, "GamePlay");
}

}  // namespace
