#include <gtest/gtest.h>

#include "progress/save_level_information.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "support/harness.h"

namespace {

// Run-wide objects with a small 2 x 2 level current, so the board screens
// have a board to build.
void startRun(Harness& h) {
    h.createRunWide();
    auto* store = SaveLevelInformation::find();
    // Two rows of two columns make four cells, and numOfSteps has to agree with that.
    store->numOfRows = store->numOfColumns = 2;
    store->numOfSteps = 4;
}

struct BackCase {
    std::string from;        // screen being shown
    std::string before;      // screen shown before it
    std::string expected;    // screen after the back key
};

class BackKeyTable : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKeyTable, StepsBackPerScreenAndLogsTheLastScene) {
    const BackCase& c = GetParam();
    Harness h;
    startRun(h);
    h.enter(c.before);
    h.enter(c.from);
    h.seconds(0.2f);  // the pager takes keys 0.1 s after "World" is entered
    h.log.clear();
    h.back();
    EXPECT_FALSE(h.rt.quitRequested());
    EXPECT_EQ(Scene::CURRENT_SCENE, c.expected);
    // On "World" the pager, not the input manager, takes the key (no log line).
    if (c.from != "World") {
        EXPECT_TRUE(h.log.contains("Last Scene:" + c.before));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTable,
    ::testing::Values(BackCase{"WorldSelect", "Credits", "MainMenu"}, BackCase{"World", "WorldSelect", "WorldSelect"},
                      BackCase{"DotInfinity", "DotInfinitySelection", "MainMenu"},
                      BackCase{"DotStudio", "GamePlay", "GamePlay"}, BackCase{"DotStudio", "Credits", "MainMenu"},
                      BackCase{"SpindraDemo", "Credits", "MainMenu"}, BackCase{"MainMenu", "Credits", "MainMenu"},
                      BackCase{"HowToPlay", "Credits", "MainMenu"}, BackCase{"Credits", "HowToPlay", "HowToPlay"},
                      BackCase{"InteractiveTutorial", "HowToPlay", "HowToPlay"},
                      BackCase{"DotInfinitySelection", "Credits", "Credits"}),
    [](const auto& info) { return info.param.from + "_after_" + info.param.before; });

TEST(BackKey, GamePlayOpensThePausePopupAndASecondPressClosesIt) {
    Harness h;
    startRun(h);
    h.enter("GamePlay");
    h.back();
    ASSERT_NE(h.find("PausePopup(Clone)"), nullptr);
    h.back();
    // The closed popup is looked up one frame later, whereas the opened one is expected at once.
    h.frames(1);
    EXPECT_EQ(h.find("PausePopup(Clone)"), nullptr);
    EXPECT_EQ(Scene::CURRENT_SCENE, "GamePlay");
}

TEST(BackKey, GamePlayIgnoresTheKeyWhileTheLevelEndOrAdDialogIsOpen) {
    for (const char* popupName : {"LevelCompletedPopup(Clone)", "ShowAd(Clone)"}) {
        Harness h;
        startRun(h);
        h.enter("GamePlay");
        auto& popup = h.rt.createObject(popupName);
        // A bare object with this name and tag is enough for the input code to take the dialog as
        // open.
        popup.tag = "Popup";
        h.log.clear();
        h.back();
        EXPECT_EQ(h.find("PausePopup(Clone)"), nullptr) << popupName;
        EXPECT_NE(h.find(popupName), nullptr) << popupName;
        // With the dialog open the key is dropped before the last scene is logged, so neither
        // navigation nor the pause popup follows.
        EXPECT_FALSE(h.log.containsSubstring("Last Scene:")) << popupName;
    }
}

TEST(BackKey, CreditsStudioAndMainMenuCloseAnOpenPopupBeforeLeaving) {
    for (const char* screen : {"Credits", "DotStudio", "MainMenu"}) {
        Harness h;
        startRun(h);
        // Gives the screen a predecessor, so a key press that wrongly skipped the popup would show
        // as a change of scene, or as a quit on the main menu.
        h.enter("HowToPlay");
        h.enter(screen);
        h.rt.instantiate(Provider::getTemplate("RatePopup"));
        h.back();
        h.frames(1);
        EXPECT_EQ(h.find("RatePopup(Clone)"), nullptr) << screen;
        EXPECT_EQ(Scene::CURRENT_SCENE, screen);
        EXPECT_FALSE(h.rt.quitRequested()) << screen;
    }
}

TEST(BackKey, TheMainMenuClosesTheAudioPopupThenAsksBeforeLeaving) {
    Harness h;
    startRun(h);
    h.enter("MainMenu");
    h.seconds(2);
    ASSERT_TRUE(h.tapObject("Volume"));
    ASSERT_NE(h.find("AudioPopup(Clone)"), nullptr);
    h.back();
    h.frames(1);
    EXPECT_EQ(h.find("AudioPopup(Clone)"), nullptr);
    EXPECT_FALSE(h.rt.quitRequested());
    h.back();
    EXPECT_NE(h.find("GameExitPopup(Clone)"), nullptr);
    EXPECT_FALSE(h.rt.quitRequested());
}

// The back key on the main menu asks before the game closes; only the
// question's "Exit" quits, and the key again, or "Stay", goes back to the menu.
TEST(BackKey, TheMainMenuAsksBeforeLeavingAndOnlyExitQuits) {
    Harness h;
    startRun(h);
    h.enter("MainMenu");
    h.seconds(2);
    h.back();
    ASSERT_NE(h.find("GameExitPopup(Clone)"), nullptr);
    EXPECT_FALSE(h.rt.quitRequested());
    h.back();
    h.frames(1);
    EXPECT_EQ(h.find("GameExitPopup(Clone)"), nullptr);
    EXPECT_FALSE(h.rt.quitRequested());
    h.back();
    h.seconds(0.5f);
    ASSERT_TRUE(h.tapObject("KillParent"));  // "Stay"
    h.frames(1);
    EXPECT_EQ(h.find("GameExitPopup(Clone)"), nullptr);
    EXPECT_FALSE(h.rt.quitRequested());
    h.back();
    h.seconds(0.5f);
    ASSERT_TRUE(h.tapObject("Exit"));
    EXPECT_TRUE(h.rt.quitRequested());
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
}

// The question put to a new player on "Journey" is a popup to the player:
// the back key closes it, with every part it staged, and does not quit.
TEST(BackKey, TheMainMenuClosesTheFirstTimeQuestionWithAllItsParts) {
    Harness h;
    startRun(h);
    h.enter("MainMenu");
    h.seconds(2);
    ASSERT_TRUE(h.tapObject("DotJourney"));
    h.seconds(0.5f);
    ASSERT_NE(h.find("FirstTimeNo(Clone)"), nullptr);
    h.back();
    h.frames(1);
    EXPECT_FALSE(h.rt.quitRequested());
    for (const char* part : {"FirstTimeTutorialPopup(Clone)", "FirstTimeBlur(Clone)", "FirstTimeQuestion(Clone)",
                             "FirstTimeYes(Clone)", "FirstTimeNo(Clone)"})
        EXPECT_EQ(h.find(part), nullptr) << part;
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
    h.back();
    EXPECT_NE(h.find("GameExitPopup(Clone)"), nullptr);
    EXPECT_FALSE(h.rt.quitRequested());
}

TEST(BackKey, FirstScreenOfARunHasNowhereToGoBack) {
    Harness h;
    startRun(h);
    // No screen has been entered yet, so there is no last scene; the key must not queue a screen
    // change either.
    h.back();
    EXPECT_EQ(Scene::CURRENT_SCENE, "Splash");
    EXPECT_FALSE(h.rt.screenChangePending());
}

}  // namespace

// The privacy page is opened from the credits; going back from it returns
// to the credits with their own way out, so the way back leads out of both
// (by the key and by the page's Up button alike).
TEST(BackKey, ThePrivacyPageReturnsToTheCreditsWhoseBackStillLeadsToTheMainMenu) {
    for (bool byButton : {false, true}) {
        Harness h;
        startRun(h);
        h.enter("MainMenu");
        h.enter("Credits");
        h.seconds(0.5f);
        ASSERT_TRUE(h.tapObject("PrivacyPolicy"));
        h.seconds(0.5f);
        ASSERT_EQ(Scene::CURRENT_SCENE, "Privacy");
        if (byButton) ASSERT_TRUE(h.tapObject("Up")) << "the page's back button";
        else h.back();
        h.seconds(0.5f);
        ASSERT_EQ(Scene::CURRENT_SCENE, "Credits") << "by button: " << byButton;
        h.back();
        h.seconds(0.5f);
        EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu") << "by button: " << byButton;
    }
}
