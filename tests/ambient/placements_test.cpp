// Where the screens put the ambient effects: the play button's halo, the
// bottom row's wave and the night-mode spin on the main menu; the halo behind
// the next level on "World".
#include <gtest/gtest.h>

#include <algorithm>

#include "art/art.h"
#include "motion/ambient/random_rotator.h"
#include "motion/ambient/zoom_in_out.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "scene/provider.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"
#include "theme/flux.h"

namespace {

// gtest builds a new fixture for each test, and with it a new Harness, so settings and progress
// changed by one test do not reach the next. The loops that compare h.rt.time() with a fixed
// number rely on this too.
struct Placements : ::testing::Test {
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
    }
};

TEST_F(Placements, MainMenuPulsesAHaloBehindThePlayButtonAndRipplesItsBottomRow) {
    h.enter("MainMenu");
    // The two waits bracket the halo's appearance: it is still absent after 0.9 s and present
    // after 1.1 s, so it comes in about one second after the screen is entered.
    h.seconds(0.9f);
    EXPECT_EQ(h.find("DotJourneyFade"), nullptr);
    h.seconds(0.2f);
    engine::GameObject* halo = h.find("DotJourneyFade");
    ASSERT_NE(halo, nullptr);
    engine::GameObject* play = h.find("DotJourney");
    EXPECT_FLOAT_EQ(halo->transform().position().z, play->transform().position().z + 10);
    // The halo takes the play button's own colour at about half opacity, 128/255 = 0.5019608.
    EXPECT_EQ(halo->getComponent<engine::SpriteRenderer>()->color,
              play->getComponent<engine::SpriteRenderer>()->color.withAlpha(0.5019608f));
    EXPECT_TRUE(halo->getComponent<ZoomInOut>()->loop);

    // The ripple: each bottom button rises in turn, a tenth of a second apart.
    const float rest = h.find("Rate")->transform().position().y;
    // The resting height has to be read before the ripple starts; taken during a lift, it would
    // make the measured rise too small and the later check for the return fail.
    float highestRate = rest, highestCredits = h.find("Credits")->transform().position().y;
    // The peaks are collected frame by frame, since a look at the end alone would miss the lift.
    // Rate is back in its row by 3.4 s, while Credits is only required to have been higher than it
    // is now.
    while (h.rt.time() < 3.4) {
        h.frames(1);
        highestRate = std::max(highestRate, h.find("Rate")->transform().position().y);
        highestCredits = std::max(highestCredits, h.find("Credits")->transform().position().y);
    }
    EXPECT_NEAR(highestRate - rest, 0.12f, 1e-4);
    EXPECT_GT(highestCredits, h.find("Credits")->transform().position().y);
    EXPECT_FLOAT_EQ(h.find("Rate")->transform().position().y, rest) << "back in place";

    auto* spin = h.find("NightMode")->getComponent<RandomRotator>();
    ASSERT_NE(spin, nullptr);
    EXPECT_FALSE(spin->isSquare);
}

TEST_F(Placements, WorldPulsesAHaloBehindTheNextLevelOnly) {
    // With two levels completed in the first world, level 3 is the next one. The progress is set
    // before the screen is entered, so that the tiles are built from it.
    SaveLevelInformation::find()->maxLevelCompleted[0] = 2;
    h.enter("World");
    h.seconds(3);
    ASSERT_NE(h.find("Level 3Fade"), nullptr);
    EXPECT_EQ(h.find("Level 2Fade"), nullptr);
    EXPECT_EQ(h.find("Level 4Fade"), nullptr);
    engine::Vec3 tile = h.find("Level 3")->transform().position();
    EXPECT_EQ(h.find("Level 3Fade")->transform().position(), tile + engine::Vec3(0, 0, 10));
    h.enter("MainMenu");
    EXPECT_EQ(h.find("Level 3Fade"), nullptr) << "gone with its screen";
}

// Seconds after the popup's creation at which each named button shows.
std::vector<double> buttonTimes(Harness& h, const std::string& popup, const std::vector<std::string>& buttons) {
    engine::GameObject& root = h.rt.instantiateAt(Provider::getTemplate(popup), {0, 0, 0});
    const double created = h.rt.time();
    // A time of -1 stands for a button that never showed; callers test for a negative value to
    // tell that a button was removed.
    std::vector<double> shown(buttons.size(), -1);
    // Forty frames are about 0.67 s at 60 frames a second, enough for four buttons that start 0.1
    // s apart.
    for (int frame = 0; frame < 40; ++frame) {
        h.frames(1);
        for (size_t i = 0; i < buttons.size(); ++i) {
            engine::GameObject* b = ui::findDescendant(root, buttons[i]);
            // Only the first frame in which a button is active, together with all its parents, is
            // recorded; later frames leave the time alone.
            if (shown[i] < 0 && b && !b->isDestroyed() && b->activeInHierarchy()) shown[i] = h.rt.time() - created;
        }
    }
    return shown;
}

TEST_F(Placements, PopupsShowTheirButtonsOneAfterAnother) {
    h.enter("GamePlay");
    const auto pause = buttonTimes(h, "PausePopup", {"KillParent", "Restart", "Volume", "OpenMainMenuG2MM"});
    // The first button is due on the first frame and the others 0.1 s apart, so the third is
    // expected at 1/60 + 0.2 = 0.217 s. One frame of tolerance is allowed because a button can
    // only appear on a frame boundary.
    for (size_t i = 0; i < pause.size(); ++i) EXPECT_NEAR(pause[i], 1 / 60.0 + 0.1 * double(i), 1 / 60.0 + 1e-6) << i;
    EXPECT_LT(pause[0], pause[1]);
    EXPECT_LT(pause[2], pause[3]);
}

TEST_F(Placements, AButtonTheExitRulesRemoveIsNotShownAgain) {
    // The rated flag has to be stored before the popup is created, as its exit rules depend on it.
    h.prefs().setInt(Pref::IS_GAME_RATED, 1);
    h.enter("MainMenu");
    const auto exit = buttonTimes(h, "GameExitPopup", {"Exit", "Rate", "KillParent"});
    EXPECT_GE(exit[0], 0);
    EXPECT_LT(exit[1], 0) << "removed once the game is rated";
    EXPECT_GT(exit[2], exit[0]);
    // The search text leaves out the first letter so that it matches both "Error" and "error".
    EXPECT_FALSE(h.log.containsSubstring("rror"));
}

TEST_F(Placements, CreditsLinksAppearInTurnAndALinkWithoutHostIsFaintFromItsFirstFrame) {
    h.enter("Credits");
    const char* links[] = {"Facebook", "Twitter", "Youtube", "Collaborate", "PrivacyPolicy"};
    std::vector<double> shown(5, -1);
    const double entered = h.rt.time();
    for (int frame = 0; frame < 40; ++frame) {
        h.frames(1);
        for (size_t i = 0; i < 5; ++i) {
            engine::GameObject* b = h.find(links[i]);
            // Skipping links already recorded confines the opacity check below to the first frame
            // in which a link is found, so one that starts opaque and fades later would fail.
            if (!b || shown[i] >= 0) continue;
            shown[i] = h.rt.time() - entered;
            // No link host is configured in tests: every link but "Collaborate" (a card) and
            // "PrivacyPolicy" (the in-game page) is disabled.
            if (i < 3) EXPECT_LT(b->getComponent<engine::SpriteRenderer>()->color.a, 0.5f) << links[i];
        }
    }
    // A link that never appeared keeps its -1, which makes the gap negative or zero and fails here
    // as well.
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 0.1, 1 / 60.0 + 1e-6) << links[i];
}

TEST_F(Placements, TheEndlessChallengeBlinksInTheTextColourOfTheMode) {
    h.enter("DotInfinitySelection");
    auto* text = h.find("Challenge")->getComponent<engine::TextRenderer>();
    h.frames(1);
    EXPECT_EQ(text->color, Flux::DAY_TEXT);
    // The waits of 0.55 s overshoot the half-second switch by 0.05 s, so the colour is not read
    // right at the change.
    h.seconds(0.55f);
    EXPECT_EQ(text->color.a, 0) << "hidden after half a second";
    // The toggle comes while the text is hidden, so the next showing must use the new mode's
    // colour and not one remembered from the start.
    Flux::toggleFluxState();
    h.seconds(0.55f);
    EXPECT_EQ(text->color, Flux::NIGHT_TEXT) << "shown again, in the night colour";
}

TEST_F(Placements, HowToPlayRulesSlideInFromAlternateSidesAndSettleCentred) {
    h.enter("HowToPlay");
    h.frames(1);
    // Half of the 5.625 wide play area is 2.8125, so these rules start with their centres at or
    // beyond the left and right edges.
    EXPECT_LT(h.find("Rules")->transform().position().x, -2.8f);
    EXPECT_GT(h.find("Rules2")->transform().position().x, 2.8f);
    h.seconds(1.5f);
    for (const char* name : {"Rules", "Rules2", "Rules3", "Rules4"})
        EXPECT_NEAR(h.find(name)->transform().position().x, 0, 1e-4) << name;
}

TEST_F(Placements, TheStudioPageDotsWaveInTurnAndStayInPlace) {
    h.enter("DotStudio");
    engine::GameObject* first = ui::findDescendant(*h.find("PageCounter"), "1");
    engine::GameObject* last = ui::findDescendant(*h.find("PageCounter"), "3");
    const float rest = first->transform().position().y;
    // Each time is that of the first frame in which the dot stands above its rest height; -1 means
    // it has not risen yet.
    double firstUp = -1, lastUp = -1;
    const double entered = h.rt.time();
    while (h.rt.time() - entered < 3) {
        h.frames(1);
        if (firstUp < 0 && first->transform().position().y > rest) firstUp = h.rt.time() - entered;
        if (lastUp < 0 && last->transform().position().y > rest) lastUp = h.rt.time() - entered;
    }
    EXPECT_NEAR(firstUp, 2.0, 0.05);
    // Dots "1" and "3" are two places apart, so a delay of 0.1 s per dot gives 0.2 s.
    EXPECT_NEAR(lastUp - firstUp, 0.2, 1 / 60.0 + 1e-6);
    EXPECT_FLOAT_EQ(first->transform().position().y, rest);
    EXPECT_FLOAT_EQ(last->transform().position().y, rest);
}

TEST_F(Placements, AResizeMidRippleLeavesNoButtonOffItsRowAndTheHaloBehindThePlayButton) {
    h.enter("MainMenu");
    while (h.rt.time() < 2.6) h.frames(1);  // the ripple is lifting the first buttons
    // This makes sure that the resize really falls into a lift. The local height is the offset
    // from the row, so it can be compared with 0 wherever the new window puts the row.
    ASSERT_GT(h.find("Rate")->transform().localPosition.y, 0.01f);
    h.rt.camera().setViewport(540, 1260);  // a taller window: the rows move
    h.seconds(1);
    // One second after the resize the offsets must be exactly 0, while the later check allows for
    // the rounding of a finished ripple.
    for (const char* name : {"Rate", "Share", "Feedback", "MoreGames", "Credits"})
        EXPECT_EQ(h.find(name)->transform().localPosition.y, 0) << name;
    h.seconds(3.5f);  // the ripple has started over and run along the new row
    for (const char* name : {"Rate", "Share", "Feedback", "MoreGames", "Credits"})
        EXPECT_NEAR(h.find(name)->transform().localPosition.y, 0, 1e-5) << name;
    engine::GameObject* play = h.find("DotJourney");
    // The halo is compared with the button's position after the resize, so a halo left at the old
    // place would fail.
    EXPECT_EQ(h.find("DotJourneyFade")->transform().position(), play->transform().position() + engine::Vec3(0, 0, 10));
}

}  // namespace
