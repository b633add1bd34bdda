// The disc demo's flow: tutorial, levels, the download prompt, the controls,
// the completion moment, the back key and taps that must do nothing.
#include "disc_fixture.h"
#include "discdemo/flow/disc_completion_card.h"
#include "screens/spindra_demo/disc_hud.h"
#include "discdemo/flow/random_rotator_spindra.h"
#include "discdemo/flow/spindra_demo_tutorial.h"
#include "discdemo/levels/level_config.h"
#include "engine/errors.h"
#include "scene/object_names.h"
#include "theme/links/links.h"

namespace {

// Plays the demo as a player would, from the tutorial through levels, the download prompt and the
// completion moment to the main menu, and checks what each step leaves behind. A solved board
// starts the completion moment; when that runs out, or the player leaves during it, levelIndex
// moves on and the next visit builds from it. The index is static and survives a change of screen,
// so tests set it through enterDemo or rely on the value kept. The helpers solve a board by its
// own solve and tell the prompt from an ordinary level. Objects are looked up afresh after a load,
// since each visit builds its own.
class DiscFlowTest : public DiscDemoTest {
protected:
    // Solves the shown board through the board's own solve and waits for the
    // next visit of the screen.
    void solveAndAdvance() {
        ASSERT_NE(brain(), nullptr);
        brain()->SolveLevel();
        // The cap of 2400 frames is 40 s at 60 per second, so a board that never completes fails
        // the assertion below instead of hanging the run.
        for (int i = 0; i < 60 * 40 && !(flow() && flow()->completing()); ++i) h.frames(1);
        // A failed assertion leaves only this helper, not the test that called it, so the caller's
        // own checks still run afterwards.
        ASSERT_TRUE(flow() && flow()->completing());
        h.seconds(GameplayManager::COMPLETION_TIME + 0.1f);
    }
    // The prompt is an instance of a template and carries the template's name with the suffix, so
    // the bare name would not find it.
    bool promptShown() const { return h.find(GameplayManager::DOWNLOAD_TEMPLATE + "(Clone)") != nullptr; }
    bool screenStoreControlShown() const {
        // The search takes only an object without a parent, so a control of the same name placed
        // inside something else is passed over. A control that is absent counts as not shown.
        for (engine::GameObject* go : h.rt.allObjects())
            if (go->name == GameplayManager::OPEN_SPINDRA && !go->parent()) return go->activeInHierarchy();
        return false;
    }
};

TEST_F(DiscFlowTest, TutorialTakesTwoTapsThenHandsTouchesToTheController) {
    enterDemo(GameplayManager::TUTORIAL_INDEX);
    // While this flag is set the controller leaves touches alone and the tutorial turns the disc.
    // If both acted, one tap would give two quarters.
    EXPECT_TRUE(GameplayManager::discardInput);
    EXPECT_FALSE(screenStoreControlShown());
    auto* tutorial = h.rt.findObjectOfType<SpindraDemoTutorial>();
    ASSERT_NE(tutorial, nullptr);
    DiscManager* left = disc("Disc Left");
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(h.find(GameplayManager::CONTINUE_SPINDRA));
    const int start = left->actualRotaion;

    tapDisc(*left);
    // A quarter turn takes about 0.08 s, so the rotation has been counted by the time it is read.
    h.seconds(0.2f);
    EXPECT_EQ(tutorial->counter, 1);
    EXPECT_EQ(left->actualRotaion, (start + 1) % 4) << "one turn: the tutorial's, not the controller's";
    EXPECT_TRUE(GameplayManager::discardInput);

    tapDisc(*left);
    h.seconds(0.2f);
    EXPECT_EQ(tutorial->counter, 2);
    EXPECT_EQ(left->actualRotaion, (start + 2) % 4);
    EXPECT_FALSE(GameplayManager::discardInput);
    EXPECT_EQ(h.find("TextUp")->getComponent<engine::TextRenderer>()->text, SpindraDemoTutorial::DONE_TEXT_UP);
    EXPECT_EQ(h.find("TextDown")->getComponent<engine::TextRenderer>()->text, SpindraDemoTutorial::DONE_TEXT_DOWN);
    ASSERT_NE(h.find(GameplayManager::CONTINUE_SPINDRA), nullptr);
    // The second tap brings the orange pies face to face.
    DiscManager* right = disc("Disc Right");
    // Side 1 of the left disc and side 3 of the right one touch, and both must show colour 0.
    EXPECT_EQ(left->colorFacing(1), 0);
    EXPECT_EQ(right->colorFacing(3), 0);
    EXPECT_TRUE(left->DiscSolved());

    tapDisc(*left);  // the third: the tutorial only counts it, the controller turns
    h.seconds(0.2f);
    EXPECT_EQ(tutorial->counter, 3);
    EXPECT_EQ(left->actualRotaion, (start + 3) % 4);
    EXPECT_EQ(GameplayManager::levelIndex, GameplayManager::TUTORIAL_INDEX);

    h.tapObject(GameplayManager::CONTINUE_SPINDRA);
    // The tap only asks for the next visit; one frame is stepped before the new board is read.
    h.frames(1);
    EXPECT_EQ(GameplayManager::levelIndex, 0);
    EXPECT_EQ(int(discs().size()), int(LevelConfig::GetLevelData(0).GetDiscIndex().size()));
    EXPECT_TRUE(screenStoreControlShown());
}

TEST_F(DiscFlowTest, LevelsRunZeroToTwoThenThePromptThenFourOnwards) {
    enterDemo(0);
    for (int expected : {0, 1, 2}) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(GameplayManager::levelIndex, expected);
        EXPECT_EQ(grid()->rowCount, 3);
        // Each pass leaves the screen on the next index, which the next pass checks before solving
        // again.
        solveAndAdvance();
    }
    EXPECT_EQ(GameplayManager::levelIndex, GameplayManager::DOWNLOAD_PROMPT_INDEX);
    EXPECT_TRUE(promptShown());
    // The prompt builds no board, so there is no controller and no disc; code that runs on this
    // screen has to cope with a null brain.
    EXPECT_EQ(brain(), nullptr);
    EXPECT_TRUE(discs().empty());
    EXPECT_FALSE(screenStoreControlShown()) << "the screen's own store control is hidden on the prompt";
    ASSERT_TRUE(h.tapObject(GameplayManager::CONTINUE_SPINDRA));
    h.frames(1);
    // Index 3 belongs to the prompt, so continuing goes from 3 to 4 and no level is played in
    // between.
    EXPECT_EQ(GameplayManager::levelIndex, 4);
    EXPECT_EQ(grid()->columnCount, 4);
    solveAndAdvance();
    EXPECT_EQ(GameplayManager::levelIndex, 5);
}

// The list ends at 199; the prompt comes back instead of a level that does
// not exist, and continuing goes on after the prompt again.
TEST_F(DiscFlowTest, AfterTheLastLevelThePromptReturns) {
    enterDemo(LevelConfig::getTotalLevelCount() - 1);
    EXPECT_EQ(grid()->rowCount, 7);
    solveAndAdvance();
    EXPECT_TRUE(promptShown());
    EXPECT_EQ(GameplayManager::levelIndex, GameplayManager::DOWNLOAD_PROMPT_INDEX);
    ASSERT_TRUE(h.tapObject(GameplayManager::CONTINUE_SPINDRA));
    h.frames(1);
    EXPECT_EQ(GameplayManager::levelIndex, 4);
    // The indices run from 0 to 199, and asking for 200 throws, which is why the flow must go to
    // the prompt and not simply add one.
    EXPECT_THROW(LevelConfig::GetLevelData(LevelConfig::getTotalLevelCount()), engine::IndexOutOfRangeException);
}

TEST_F(DiscFlowTest, CompletionMomentShowsTheStarsPlaysOneSoundThenLoadsTheNextLevel) {
    enterDemo(1, 4);
    h.seconds(1);
    // Earlier sounds are dropped so that the count below covers this board alone.
    h.rt.soundsPlayed().clear();
    brain()->SolveLevel();  // the solve's turns are not player moves
    // The loop stops on the first frame of the completion moment, so the waits further down are
    // measured from its start.
    for (int i = 0; i < 60 * 20 && !flow()->completing(); ++i) h.frames(1);
    ASSERT_TRUE(flow()->completing());
    auto* card = h.rt.findObjectOfType<DiscCompletionCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->shownStars, 3) << "no player move: within every budget";
    EXPECT_EQ(card->title->getComponent<engine::TextRenderer>()->text, "Level 2 solved!");
    int wins = 0;
    for (const auto& s : h.rt.soundsPlayed()) wins += s.clip == "Win";
    EXPECT_EQ(wins, 1);
    // Taps on discs during the moment do nothing.
    tapDisc(*discs().front());
    EXPECT_EQ(flow()->moveCount, 0);
    // The first wait ends 0.3 s before the moment does, with the level unchanged; the next 0.4 s
    // carries it past the end. Together they pin the load to COMPLETION_TIME.
    h.seconds(GameplayManager::COMPLETION_TIME - 0.3f);
    EXPECT_EQ(GameplayManager::levelIndex, 1);
    h.seconds(0.4f);
    EXPECT_EQ(GameplayManager::levelIndex, 2);
    EXPECT_EQ(completionReports(), 1);
}

TEST_F(DiscFlowTest, TheCompletionCardNamesTheLevelTheTopBarNames) {
    // The prompt takes index 3 and no number, so from index 4 on the number
    // shown is the index itself.
    const std::pair<int, const char*> cases[] = {{0, "Level 1"}, {2, "Level 3"}, {4, "Level 4"}, {5, "Level 5"},
                                                 {12, "Level 12"}};
    for (const auto& [index, name] : cases) {
        enterDemo(index, 4);
        h.seconds(1);
        auto* hud = h.rt.findObjectOfType<DiscHud>();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->title->getComponent<engine::TextRenderer>()->text, name) << index;
        brain()->SolveLevel();
        for (int i = 0; i < 60 * 20 && !flow()->completing(); ++i) h.frames(1);
        ASSERT_TRUE(flow()->completing()) << index;
        auto* card = h.rt.findObjectOfType<DiscCompletionCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->title->getComponent<engine::TextRenderer>()->text, std::string(name) + " solved!") << index;
        // The top bar must keep naming the board just solved while the card is up, and not the
        // level to come.
        EXPECT_EQ(hud->title->getComponent<engine::TextRenderer>()->text, name) << index;
        // Leaving during the moment also counts the board, which could shift the index that the
        // next case has just set, so the moment is run out first.
        h.seconds(GameplayManager::COMPLETION_TIME + 0.1f);  // the next level is loaded
    }
}

TEST_F(DiscFlowTest, StarsFollowTheMovesAgainstTheBudgets) {
    enterDemo(0);
    // Set after entering, because building the board writes its own total here.
    Brain::leastRotaionReqToSolve = 4;  // budgets 4, 6, 8
    // Pairs of moves and stars. A budget includes its last move: 6 moves still earn two stars, 7
    // drop to one, and 9 exceed the widest budget and earn none.
    const int cases[][2] = {{0, 3}, {4, 3}, {5, 2}, {6, 2}, {7, 1}, {8, 1}, {9, 0}};
    for (const auto& c : cases) {
        flow()->moveCount = c[0];
        EXPECT_EQ(flow()->starsEarned(), c[1]) << c[0];
    }
}

TEST_F(DiscFlowTest, BackKeyLeavesForTheMainMenuAndKeepsTheLevel) {
    enterDemo(2);
    h.back();
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
    EXPECT_EQ(GameplayManager::levelIndex, 2);
    // Entered without enterDemo, which would set the index and hide a lost one; the board must
    // come from the index that was kept.
    h.enter(Scene::SPINDRA_DEMO);
    EXPECT_EQ(grid()->discIndexList, LevelConfig::GetLevelData(2).GetDiscIndex());
}

TEST_F(DiscFlowTest, LeavingDuringTheCompletionMomentStillCountsTheBoard) {
    enterDemo(1);
    h.seconds(1);
    settleSolved();
    DiscManager* d = discs().front();
    // Four quarters bring the disc back to rotation 0, and the end of the last turn is what sets
    // off the win check on a board squared by hand.
    for (int i = 0; i < 4; ++i) {
        tapDisc(*d);
        h.seconds(0.15f);
    }
    ASSERT_TRUE(flow()->completing());
    h.back();
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
    // The index has moved from 1 to 2 although the moment was cut short, so the step does not
    // depend on its timer running out.
    EXPECT_EQ(GameplayManager::levelIndex, 2);
}

TEST_F(DiscFlowTest, StoreControlOpensTheConfiguredLinkOnly) {
    enterDemo(0);
    h.tapObject(GameplayManager::OPEN_SPINDRA);
    EXPECT_TRUE(h.rt.platform().openedUrls.empty()) << "the bare built-in scheme leads nowhere";
    // The link is changed while the screen is open and the next tap follows it, so it has to be
    // read at the tap and not kept from when the screen was built.
    h.prefs().setString(links::SPINDRA_STORE.key, "https://example.org/spindra");
    h.tapObject(GameplayManager::OPEN_SPINDRA);
    ASSERT_EQ(h.rt.platform().openedUrls.size(), 1u);
    EXPECT_EQ(h.rt.platform().openedUrls.back(), "https://example.org/spindra");
}

// With the interface sounds off and the music on, a turn and a win are silent.
TEST_F(DiscFlowTest, TurnsAndTheWinAreSilentWithTheInterfaceSoundsOff) {
    h.prefs().setFloat("UiVolumeStatus", 0);
    h.prefs().setFloat("MusciVolumeStatus", 1);
    h.prefs().setFloat("VolumeStatus", 1);
    // The volumes are stored before entering, so the whole visit runs with them.
    enterDemo(1, 4);
    h.seconds(1);
    h.rt.soundsPlayed().clear();
    tapDisc(*discs().front());
    h.seconds(0.3f);
    brain()->SolveLevel();
    for (int i = 0; i < 60 * 20 && !flow()->completing(); ++i) h.frames(1);
    ASSERT_TRUE(flow()->completing());
    // Only the turn and win clips are ruled out; other sounds may still play.
    for (const auto& s : h.rt.soundsPlayed()) EXPECT_TRUE(s.clip != "Place" && s.clip != "Win") << s.clip;
}

// Taps on empty space, on the bar or on a disc still growing in, and a tap
// in the frame a reload is asked for, neither crash nor count as moves.
TEST_F(DiscFlowTest, StrayTapsAndTapsWhileDiscsGrowAreSafe) {
    enterDemo(0, 2);
    auto turnSounds = [&] {
        int n = 0;
        for (const auto& s : h.rt.soundsPlayed()) n += s.clip == "Place";
        return n;
    };
    h.tap({0, -2.6f, 0});  // between the board and the store control
    h.tap({2.5f, 2.0f, 0});
    EXPECT_EQ(flow()->moveCount, 0);
    // A turn that started without being counted as a move would show up here.
    for (DiscManager* d : discs()) EXPECT_EQ(d->turnsRunning(), 0);
    // A disc that has started growing takes taps.
    DiscManager* growing = nullptr;
    // Discs do not all start growing at once, so frames are stepped one by one until some disc is
    // between 0.2 and 0.7, short of its final 0.8. The cap of 30 frames is half a second.
    for (int i = 0; i < 30 && !growing; ++i) {
        h.frames(1);
        for (DiscManager* d : discs()) {
            const float s = d->transform().localScale.x;
            if (s > 0.2f && s < 0.7f) growing = d;
        }
    }
    ASSERT_NE(growing, nullptr);
    const int before = growing->actualRotaion;
    tapDisc(*growing);
    h.seconds(0.2f);
    EXPECT_EQ(growing->actualRotaion, (before + 1) % 4);
    EXPECT_EQ(flow()->moveCount, 1);
    EXPECT_EQ(turnSounds(), 1) << "a soft tick per turned disc, none for stray taps";
    // A tap in the very frame the next visit is asked for.
    h.down(discs().front()->transform().position());
    flow()->LevelCompleted();
    h.up();
    h.tap({0, 0, 0});
    h.seconds(0.5f);
    // The index has gone from 0 to 1 and no further, so the extra taps did not ask for a second
    // step.
    EXPECT_EQ(GameplayManager::levelIndex, 1);
    EXPECT_FALSE(discs().empty());
}

TEST_F(DiscFlowTest, MainMenuHasAVisibleWayIntoTheDemo) {
    h.enter(Scene::MAIN_MENU);
    // Gives the menu two seconds to settle before the entry's size is judged.
    h.seconds(2);
    engine::GameObject* entry = h.find(Name::BTN_PLAY_SPINDRA);
    ASSERT_NE(entry, nullptr);
    // The scale includes that of the parents, so an entry inside a shrunken container fails as
    // well.
    EXPECT_GT(entry->transform().lossyScale().x, 0.5f);
    ASSERT_TRUE(h.tapObject(Name::BTN_PLAY_SPINDRA));
    h.frames(1);
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::SPINDRA_DEMO);
    // No level index is set in this test, so coming in from the menu has to lead to the tutorial.
    EXPECT_NE(h.rt.findObjectOfType<SpindraDemoTutorial>(), nullptr);
}

TEST_F(DiscFlowTest, DecorativeIconTurnsAtOnceAndAgainAfterItsInterval) {
    enterDemo(0);
    auto rotators = h.rt.findObjectsOfType<RandomRotatorSpindra>();
    ASSERT_FALSE(rotators.empty());
    RandomRotatorSpindra* r = rotators.front();
    EXPECT_GE(r->rotationIntervalInterval, 0.5f);
    EXPECT_LE(r->rotationIntervalInterval, 3.f);
    EXPECT_GE(r->rotationSpeed, 2.f);
    EXPECT_LE(r->rotationSpeed, 7.f);
    // One quarter takes 1 / rotationSpeed seconds, from about 0.14 s at speed 7 to 0.5 s at speed
    // 2; the extra 0.05 s lets the last frame land.
    h.seconds(1.f / r->rotationSpeed + 0.05f);
    EXPECT_NEAR(r->transform().localEulerAngles.z, 90.f, 1e-3f);
    h.seconds(r->rotationIntervalInterval);
    // One interval later the icon has left 90 degrees. How far it has gone depends on the values
    // drawn, so only the direction is checked.
    EXPECT_GT(r->transform().localEulerAngles.z, 90.f);
}

}  // namespace
