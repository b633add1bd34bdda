// Where the screens put the ambient effects: the play button's halo, the
// bottom row's wave and the night-mode spin on the main menu; the halo behind
// the next level on "World".
#include <gtest/gtest.h>

#include <algorithm>

#include "art/art.h"
#include "motion/ambient/random_rotator.h"
#include "motion/ambient/zoom_in_out.h"
#include "progress/save_level_information.h"
#include "support/harness.h"

namespace {

struct Placements : ::testing::Test {
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
    }
};

TEST_F(Placements, MainMenuPulsesAHaloBehindThePlayButtonAndRipplesItsBottomRow) {
    h.enter("MainMenu");
    h.seconds(0.9f);
    EXPECT_EQ(h.find("DotJourneyFade"), nullptr);
    h.seconds(0.2f);
    engine::GameObject* halo = h.find("DotJourneyFade");
    ASSERT_NE(halo, nullptr);
    engine::GameObject* play = h.find("DotJourney");
    EXPECT_FLOAT_EQ(halo->transform().position().z, play->transform().position().z + 10);
    EXPECT_EQ(halo->getComponent<engine::SpriteRenderer>()->color,
              play->getComponent<engine::SpriteRenderer>()->color.withAlpha(0.5019608f));
    EXPECT_TRUE(halo->getComponent<ZoomInOut>()->loop);

    // The ripple: each bottom button rises in turn, a tenth of a second apart.
    const float rest = h.find("Rate")->transform().position().y;
    float highestRate = rest, highestCredits = h.find("Credits")->transform().position().y;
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

}  // namespace
