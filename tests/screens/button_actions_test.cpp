/*
 * Runs button actions by name and reads their effects back from the current screen, the
 * preferences, the platform's opened links and clipboard, and the objects on screen. The fixture
 * creates the run-wide objects and enters "Credits" before each test. press() then makes a new
 * button with the wanted name and hands it straight to ButtonActions, so no tap or pointer is
 * involved. The built-in addresses have no host, so a test that wants a link opened first stores
 * an address in the preferences.
 */
#include <gtest/gtest.h>

#include "analytics/clients/analytics_client.h"
#include "progress/save_level_information.h"
#include "scene/object_names.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "screens/buttons/button_actions.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"
#include "theme/constants.h"

namespace {

class Buttons : public ::testing::Test {
protected:
    void SetUp() override {
        h.createRunWide();
        h.enter("Credits");
    }
    engine::GameObject& button(const std::string& name, engine::GameObject* parent = nullptr) {
        return ui::makeButton(h.rt, name, "", "", {0, 0, 0}, {1, 1}, parent);
    }
    void press(const std::string& name) { ButtonActions::performButtonAction(button(name)); }
    Harness h;
};

TEST_F(Buttons, NavigationButtonsEnterTheirScreens) {
    const std::pair<const char*, const char*> cases[] = {
        {"DotJourney", "WorldSelect"}, {"DotStudio", "DotStudio"}, {"Tutorial", "HowToPlay"},
        {"Credits", "Credits"},       {"Skip", "MainMenu"},       {"OpenWorldSelect", "WorldSelect"},
        {"LevelSelect", "World"},     {"OpenMainMenu", "MainMenu"}, {"Title OpenMainMenu 2", "MainMenu"},
        {"DotJourney(Clone)", "WorldSelect"}};
    // With this flag at 1 "DotJourney" goes straight to "WorldSelect". A new player would be asked
    // the first-time question instead.
    h.prefs().setInt("FirstTimeAsked", 1);
    for (auto [name, screen] : cases) {
        // Reset by hand so that a case cannot pass on the screen the last one left: "OpenMainMenu"
        // and "Title OpenMainMenu 2" follow each other and both expect "MainMenu".
        Scene::CURRENT_SCENE = "Credits";
        press(name);
        EXPECT_EQ(Scene::CURRENT_SCENE, screen) << name;
    }
}

TEST_F(Buttons, CloneSuffixIsRemovedWhereverItStands) {
    EXPECT_EQ(Name::dispatchName("Pause(Clone)"), "Pause");
    EXPECT_EQ(Name::dispatchName("Pause(Clone)(Clone)"), "Pause");
    EXPECT_EQ(Name::dispatchName("Kill(Clone)Parent"), "KillParent");
    press("Pause(Clone)");
    EXPECT_NE(h.find("PausePopup(Clone)"), nullptr);
}

// Both names lead to the main menu, but only the one with G2MM in it adds a LevelEnd event.
TEST_F(Buttons, OnlyAMainMenuButtonMarkedG2MMReportsTheLevelEnd) {
    press("OpenMainMenu");
    auto levelEnds = [] {
        std::vector<engine::Event> out;
        for (auto& e : AnalyticsClient::recent())
            if (e.name == "LevelEnd") out.push_back(e);
        return out;
    };
    EXPECT_TRUE(levelEnds().empty());
    // Half a second past 2, so the whole-number TimeSpent of 2 below shows that the fraction is
    // dropped, not rounded up.
    h.seconds(2.5f);
    press("OpenMainMenuG2MM(Clone)");
    EXPECT_EQ(Scene::CURRENT_SCENE, "MainMenu");
    const std::vector<engine::Event> ends = levelEnds();  // kept: p refers into it
    ASSERT_EQ(ends.size(), 1u);
    const engine::EventParams& p = ends[0].params;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].first, "TimeSpent");
    EXPECT_EQ(std::get<int>(p[1].second), 2);
    EXPECT_EQ(p[2], (std::pair<std::string, engine::EventValue>{"LevelEndMethod", "Exit"}));
}

// Names are matched by case, so "pause" is not "Pause". "DotJourneyX" shows that a known name with
// more text after it does not count, unlike "OpenMainMenu", which is found inside a longer name.
TEST_F(Buttons, UnknownNamesAndResumeDoNothing) {
    for (const char* name : {"Resume", "pause", "Nothing", "DotJourneyX"}) {
        press(name);
        EXPECT_EQ(Scene::CURRENT_SCENE, "Credits") << name;
        EXPECT_FALSE(h.rt.screenChangePending()) << name;
    }
    EXPECT_EQ(h.rt.findWithTag("Popup"), nullptr);
}

TEST_F(Buttons, OutgoingActionsSetTheirFlagBeforeOpeningTheLink) {
    struct Case { const char* name; const char* flag; Constants::Link link; std::string url; };
    const Case cases[] = {{"Facebook", "IsFbLiked", Constants::FACEBOOK_PAGE_LINK, "http://fb.example/tessaline"},
                          {"Twitter", "IsTwitterFollowed", Constants::TWITTER_PAGE_LINK, "https://x.example/t"},
                          {"Youtube", "IsYouTubeSuscribed", Constants::YOUTUBE_PAGE_LINK, "https://yt.example/t"},
                          {"Rate", "RateStatus", Constants::STORE_URL_LINK, "http://store.example/tessaline"}};
    for (const Case& c : cases) {
        h.prefs().setString(c.link.key, c.url);
        press(c.name);
        EXPECT_EQ(h.prefs().getInt(c.flag, 0), 1) << c.name;
        ASSERT_FALSE(h.rt.platform().openedUrls.empty());
        // The list of opened addresses grows through the loop, so only its last entry belongs to
        // this press.
        EXPECT_EQ(h.rt.platform().openedUrls.back(), c.url) << c.name;
    }
    // A link configured in the store wins over the built-in one.
    h.prefs().setString(Constants::PRIVACY_POLICY_URL_LINK.key, "https://example.org/privacy");
    press("PrivacyPolicy");
    EXPECT_EQ(h.rt.platform().openedUrls.back(), "https://example.org/privacy");
    // The package id serves twice: as the preference key that is set to 1 and as the id in the
    // market address.
    ButtonActions::openAppRate("com.corvane.spindra");
    EXPECT_EQ(h.prefs().getInt("com.corvane.spindra", 0), 1);
    EXPECT_EQ(h.rt.platform().openedUrls.back(), "market://details?id=com.corvane.spindra");
}

TEST_F(Buttons, LinksWithoutAHostOpenNothingAndSetNoFlag) {
    // The built-in values are bare schemes ("http://", "https://") and an
    // empty feedback address.
    const std::pair<const char*, const char*> cases[] = {
        {"Facebook", "IsFbLiked"},   {"Twitter", "IsTwitterFollowed"}, {"Youtube", "IsYouTubeSuscribed"},
        {"Rate", "RateStatus"},      {"Feedback", "IsFeedGiven"},      {"MoreGames", nullptr},
        {"LinkedIn", nullptr},       {"MoreGamesInteractive", nullptr}};
    // A null flag marks a link that has no flag to check. Such a press is covered by the empty
    // list after the loop, which holds for all the presses together.
    for (auto [name, flag] : cases) {
        press(name);
        if (flag) {
            EXPECT_EQ(h.prefs().getInt(flag, 0), 0) << name;
        }
    }
    EXPECT_TRUE(h.rt.platform().openedUrls.empty());
}

TEST_F(Buttons, AFeedbackMailAddressOpensAsMail) {
    h.prefs().setString(Constants::SUPPORT_EMAIL_LINK.key, "help@tessaline.example");
    press("Feedback");
    EXPECT_EQ(h.prefs().getInt("IsFeedGiven", 0), 1);
    ASSERT_EQ(h.rt.platform().openedUrls.size(), 1u);
    EXPECT_EQ(h.rt.platform().openedUrls[0], "mailto:help@tessaline.example");
}

TEST_F(Buttons, ShareCopiesTheTextAndConfirms) {
    press("Share");
    EXPECT_EQ(h.prefs().getInt("IsGameShared", 0), 1);
    // rfind from position 0 tests for a prefix, so whatever follows the fixed sentence is not
    // compared.
    EXPECT_EQ(h.rt.platform().clipboard.rfind("Checkout Tessaline. I'm hooked. ", 0), 0u);
    ASSERT_NE(h.find("Toast"), nullptr);
    h.seconds(2);
    EXPECT_EQ(h.find("Toast"), nullptr);
}

TEST_F(Buttons, NightModeTwiceRestoresTheStoredState) {
    press("NightMode");
    // Zero is both the default and the value expected after the second press, so this 1 in between
    // is what shows that a press stores anything.
    EXPECT_EQ(h.prefs().getInt("FluxState", 0), 1);
    press("NightMode");
    EXPECT_EQ(h.prefs().getInt("FluxState", 0), 0);
}

TEST_F(Buttons, KillParentClosesThePopupItSitsIn) {
    auto& popup = h.rt.instantiate(Provider::getTemplate("RatePopup"));
    engine::GameObject* kill = popup.findChild("KillParent");
    ASSERT_NE(kill, nullptr);
    // The popup's own child is passed, because press() would make a button with no popup above it
    // to close.
    ButtonActions::performButtonAction(*kill);
    h.frames(1);
    EXPECT_TRUE(popup.isDestroyed());
}

TEST_F(Buttons, ExitQuitsTheGame) {
    press("Exit");
    EXPECT_TRUE(h.rt.quitRequested());
}

TEST_F(Buttons, ANewPopupClosesAnOtherPopupButNotASecondCopyOfItself) {
    press("Volume");
    engine::GameObject* audio = h.find("AudioPopup(Clone)");
    ASSERT_NE(audio, nullptr);
    press("Pause");
    press("Pause");
    h.frames(1);
    EXPECT_TRUE(audio->isDestroyed());
    // The first "Pause" closes the audio popup, and the second leaves the first pause popup
    // standing, so two tagged objects remain. The frame before the checks lets the closed popup be
    // destroyed.
    EXPECT_EQ(h.rt.findAllWithTag("Popup").size(), 2u);
}

}  // namespace
