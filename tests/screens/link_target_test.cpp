/*
 * Checks how a link's address is judged, where it comes from, and what its button does without
 * one. The first tests call the address functions directly and settle the order of the sources: a
 * stored setting, then the game configuration, then the built-in value. The others drive real
 * screens by taps. There a button without a usable address is faint and silent, sets no flag,
 * opens nothing and answers with a one-line toast. The test that makes a menu button work stores
 * the address first and then enters the menu again.
 */
#include <gtest/gtest.h>

#include "analytics/config/game_config.h"
#include "discdemo/flow/gameplay_manager.h"
#include "engine/render.h"
#include "progress/save_level_information.h"
#include "theme/links/links.h"
#include "screens/buttons/button_actions.h"
#include "screens/ui/link_button_state.h"
#include "screens/ui/press_feedback.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"
#include "theme/flux.h"
#include "theme/links/link_target.h"

namespace {

TEST(LinkTarget, AnAddressLeadsSomewhereOnlyWithAHost) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"http://", false},
        {"https://", false},
        {"https:///path", false},
        {"http://:8080", false},
        {"http://user@", false},
        {"market://details?id=com.corvane.spindra", true},
        {"https://tessaline.example", true},
        {"http://store.example:8080/app?id=1", true},
        {"https://user@host.example/x", true},
        {"mailto:help@tessaline.example", true},
        {"mailto:", false},
        {"mailto:@x", false},
        {"help@tessaline.example", true},
        {"help@", false},
        {"not a link", false},
    };
    for (auto [address, expected] : cases) EXPECT_EQ(link_target::hasHost(address), expected) << address;
    // Only a bare mail address is changed, by putting "mailto:" in front; an address that has a
    // scheme passes through as it is.
    EXPECT_EQ(link_target::openable("help@x.example"), "mailto:help@x.example");
    EXPECT_EQ(link_target::openable("https://x.example"), "https://x.example");
}

TEST(LinkTarget, OnlyLinkButtonsWithoutAHostLeadNowhere) {
    // No link is stored yet, so the built-in values decide. Names that are not link buttons count
    // as leading somewhere, even the unknown "Nothing".
    Harness h;
    for (const char* name : {"Rate", "OpenRatePopup", "Facebook", "Twitter", "Youtube", "LinkedIn", "Feedback",
                             "MoreGames", "MoreGamesInteractive"})
        EXPECT_FALSE(link_target::buttonLeadsSomewhere(name)) << name;
    // Without an address the privacy button opens the in-game page.
    for (const char* name : {"Share", "Pause", "DotJourney", "Credits", "Nothing", "PrivacyPolicy"})
        EXPECT_TRUE(link_target::buttonLeadsSomewhere(name)) << name;
    // One setting brings two names to life, since the button that opens the rate popup depends on
    // the same store address as "Rate" itself.
    h.prefs().setString(Constants::STORE_URL_LINK.key, "https://store.example/tessaline");
    EXPECT_TRUE(link_target::buttonLeadsSomewhere("Rate"));
    EXPECT_TRUE(link_target::buttonLeadsSomewhere("OpenRatePopup"));
}

// game_config.json's "links" gives each link's address where no setting
// holds one; every link setting has its name there.
TEST(LinkTarget, DeployTimeLinksServeUntilASettingIsStored) {
    Harness h;
    GameConfig config = GameConfig::builtIn();
    ASSERT_EQ(GameConfig::applyJson(config, R"({"links": {"StoreUrl": "https://store.invalid/t", "ShareUrl": "https://t.invalid"}})", "F"), 0);
    GameConfig::use(config);
    EXPECT_EQ(Constants::STORE_URL(), "https://store.invalid/t");
    EXPECT_TRUE(link_target::buttonLeadsSomewhere("Rate"));
    EXPECT_EQ(Constants::readLink(links::SHARE), "https://t.invalid");
    EXPECT_EQ(Constants::FACEBOOK_PAGE(), "http://") << "a link the file leaves out keeps its built-in value";
    h.prefs().setString(Constants::STORE_URL_LINK.key, "https://store.example/set");
    // The configuration still holds its own store address here, so this shows that the setting
    // wins and that the address is looked up again on each call.
    EXPECT_EQ(Constants::STORE_URL(), "https://store.example/set");

    // This list is kept by hand: a new link is checked against the configuration's names only once
    // it is added here.
    const Constants::Link all[] = {Constants::FACEBOOK_PAGE_LINK, Constants::TWITTER_PAGE_LINK, Constants::YOUTUBE_PAGE_LINK,
                                   Constants::DEVELOPER_PAGE_LINK, Constants::LINKEDIN_PAGE_LINK, Constants::SUPPORT_EMAIL_LINK,
                                   Constants::STORE_URL_LINK, Constants::PRIVACY_POLICY_URL_LINK, Constants::SPINDRA_URL_LINK,
                                   links::MORE_GAMES, links::SHARE, links::COLLABORATE, links::SPINDRA_STORE};
    for (const Constants::Link& link : all) {
        const std::string key = link.key;
        ASSERT_EQ(key.rfind("Link.", 0), 0u) << key;
        const auto& names = GameConfig::linkNames();
        // substr(5) drops the five characters of "Link.", so a key "Link.X" is looked up as "X".
        // The assertion above makes sure that the prefix is there to drop.
        EXPECT_NE(std::find(names.begin(), names.end(), key.substr(5)), names.end()) << key;
    }
}

// The main menu's link row, tapped as a player would.
class MenuLinks : public ::testing::Test {
protected:
    void SetUp() override {
        h.createRunWide();
        h.enter("MainMenu");
        h.seconds(3);  // the bars have popped in
    }
    // The named object must be on screen and carry a sprite renderer, because both lookups are
    // used without a null check.
    float alphaOf(const std::string& name) {
        return h.find(name)->getComponent<engine::SpriteRenderer>()->color.a;
    }
    Harness h;
};

TEST_F(MenuLinks, AButtonWithoutAHostIsMutedSilentAndSetsNothing) {
    engine::GameObject* rate = h.find("Rate");
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(rate->getComponent<ui::LinkButtonState>(), nullptr);
    EXPECT_TRUE(rate->getComponent<ui::LinkButtonState>()->disabled());
    EXPECT_NEAR(alphaOf("Rate"), ui::LinkButtonState::kMutedAlpha, 1e-4);
    EXPECT_EQ(alphaOf("Share"), 1);  // the share sheet needs no address
    // The label is not a child of the button but hangs under the same parent, so it is faded
    // separately and checked separately.
    engine::GameObject* label = rate->parent()->findChild("Label");
    EXPECT_NEAR(label->getComponent<engine::TextRenderer>()->color.a, ui::LinkButtonState::kMutedAlpha, 1e-4);

    size_t sounds = h.rt.soundsPlayed().size();
    engine::Vec3 scale = rate->transform().localScale;
    // Press and release are sent apart, not through tapObject, so that the button's scale can be
    // read while the finger is down.
    h.down(rate->transform().position());
    h.frames(1);
    EXPECT_EQ(rate->transform().localScale, scale);  // no press feedback
    h.up();
    h.frames(1);
    EXPECT_EQ(h.rt.soundsPlayed().size(), sounds);  // no click
    EXPECT_EQ(h.prefs().getInt("RateStatus", 0), 0);
    EXPECT_TRUE(h.rt.platform().openedUrls.empty());

    // Night mode gives the label its colour again; it stays faint.
    ButtonActions::toggleFlux();
    h.frames(1);
    EXPECT_NEAR(label->getComponent<engine::TextRenderer>()->color.a, ui::LinkButtonState::kMutedAlpha, 1e-4);
}

TEST_F(MenuLinks, WithAnAddressSetTheButtonWorks) {
    h.prefs().setString(Constants::STORE_URL_LINK.key, "https://store.example/tessaline");
    // The menu is built anew after the address is stored, so its link buttons start out with the
    // new setting.
    h.enter("MainMenu");
    h.seconds(3);
    EXPECT_EQ(alphaOf("Rate"), 1);
    EXPECT_TRUE(h.tapObject("Rate"));
    EXPECT_EQ(h.prefs().getInt("RateStatus", 0), 1);
    ASSERT_EQ(h.rt.platform().openedUrls.size(), 1u);
    EXPECT_EQ(h.rt.platform().openedUrls[0], "https://store.example/tessaline");
}


// A tap on a muted link button says, in one short line on screen, that this
// build has no address for it; the button stays silent and opens nothing.
struct MutedTap {
    const char* screen;
    const char* opener;  // a button that opens the popup holding it, or ""
    const char* button;
    // The toast's exact text, which tells the kind of address that is lacking: store, mail, web or
    // Facebook.
    const char* line;
};

class MutedLinkTap : public ::testing::TestWithParam<MutedTap> {};

TEST_P(MutedLinkTap, SaysThisBuildHasNoAddressForIt) {
    const MutedTap& c = GetParam();
    Harness h;
    h.createRunWide();
    // Selects the download prompt for the "SpindraDemo" row, whose "OpenSpindra" button is tapped.
    // It is set before the screen is entered.
    GameplayManager::levelIndex = GameplayManager::DOWNLOAD_PROMPT_INDEX;
    h.enter(c.screen);
    h.seconds(3);
    // An empty opener means the button is on the screen itself. The first character is read, so a
    // row must give "" and not null.
    if (*c.opener) {
        ASSERT_TRUE(h.tapObject(c.opener));
        h.seconds(1);
    }
    EXPECT_EQ(h.find("Toast"), nullptr);
    // Counted after the opener's tap, so that a sound made by the opener is not blamed on the
    // muted button.
    const size_t sounds = h.rt.soundsPlayed().size();
    ASSERT_TRUE(h.tapObject(c.button));
    engine::GameObject* line = h.find("ToastText");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getComponent<engine::TextRenderer>()->text, c.line);
    EXPECT_EQ(h.rt.soundsPlayed().size(), sounds);
    EXPECT_TRUE(h.rt.platform().openedUrls.empty());
    // One line at a time, and it goes by itself.
    ASSERT_TRUE(h.tapObject(c.button));
    int lines = 0;
    // The second tap replaces the first toast, which may still be listed until the frame ends, so
    // objects waiting to be destroyed are not counted.
    for (engine::GameObject* o : h.rt.allObjects()) lines += o->name == "Toast" && !o->isPendingDestroy();
    EXPECT_EQ(lines, 1);
    h.seconds(2.5f);
    EXPECT_EQ(h.find("Toast"), nullptr);
}

// Test names are made from screen and button, so no two rows may share that pair.
INSTANTIATE_TEST_SUITE_P(
    Screens, MutedLinkTap,
    ::testing::Values(MutedTap{"MainMenu", "", "Rate", "No store address in this build"},
                      MutedTap{"MainMenu", "", "Feedback", "No mail address in this build"},
                      MutedTap{"MainMenu", "", "MoreGames", "No web address in this build"},
                      MutedTap{"Credits", "", "Facebook", "No Facebook address in this build"},
                      MutedTap{"Credits", "Collaborate", "CollaborateContact", "No mail address in this build"},
                      MutedTap{"SpindraDemo", "", "OpenSpindra", "No store address in this build"}),
    [](const auto& info) { return std::string(info.param.screen) + "_" + info.param.button; });

// On a world's level grid the pager takes the taps: the rate card's "Rate" says so too.
TEST(MutedLinkTapOnTheLevelGrid, TheRateCardsRateSaysSo) {
    Harness h;
    h.createRunWide();
    SaveLevelInformation::find()->maxLevelCompleted[0] = 159;
    h.enter("World");
    // The level grid pauses at start-up before it takes input, so the drag has to wait.
    h.seconds(0.6f);
    // A drag of 3 units to the left, from x 2 to x -1, turns the grid to the page with the rate
    // card. The second that follows lets the page settle before the tap.
    h.down({2, 0, 0});
    h.move({-1, 0, 0});
    h.up();
    h.seconds(1);
    ASSERT_TRUE(h.tapObject("Rate(Clone)"));
    engine::GameObject* line = h.find("ToastText");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getComponent<engine::TextRenderer>()->text, "No store address in this build");
    EXPECT_TRUE(h.rt.platform().openedUrls.empty());
}

}  // namespace
