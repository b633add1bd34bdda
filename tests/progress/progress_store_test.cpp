/*
 * Checks how the progress store reads, advances and writes back the player's progress, and how the
 * audio switches reach the preferences and the sound sources. Every test calls store(), which
 * creates the run-wide objects and returns the component found on "LevelStateSaver", so a value
 * meant to be read at creation must be in the preferences before that call. SaveWorld and
 * SaveLevel choose the current level, and LevelCompleted then records it for that world.
 */
#include <gtest/gtest.h>

#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "support/harness.h"

namespace {

struct ProgressStore : ::testing::Test {
    Harness h;
    SaveLevelInformation* store() {
        h.createRunWide();
        auto* go = h.find("LevelStateSaver");
        return go ? go->getComponent<SaveLevelInformation>() : nullptr;
    }
};

TEST_F(ProgressStore, RunWideObjectIsTaggedAndSurvives) {
    auto* s = store();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().tag, "Saver");
    EXPECT_TRUE(s->gameObject().survivesScreenChange());
    EXPECT_EQ(SaveLevelInformation::find(), s);
}

TEST_F(ProgressStore, FreshInstallOpensOnlyLevelZeroAndCompletionWritesAllTwelveKeys) {
    auto* s = store();
    for (int w = 0; w < 12; ++w) EXPECT_EQ(s->maxLevelCompleted[size_t(w)], -1);
    EXPECT_TRUE(s->CanLevelBeLoaded(0));
    EXPECT_FALSE(s->CanLevelBeLoaded(1));

    // World index 2 is stored under the key with a 3. Completing its level 0 writes 0 there and -1
    // for the eleven untouched worlds.
    s->SaveWorld(2);
    s->SaveLevel(0);
    s->LevelCompleted();
    EXPECT_EQ(h.prefs().getInt("World1Leve3Completed", 99), 0);
    for (int w = 0; w < 12; ++w) {
        EXPECT_TRUE(h.prefs().hasKey(Pref::worldCompletedKey(w))) << w;
        if (w != 2) {
            EXPECT_EQ(h.prefs().getInt(Pref::worldCompletedKey(w), 99), -1) << w;
        }
    }
    // The highest completed level plus one is open, here 0 + 1 = 1, and level 2 stays closed.
    EXPECT_TRUE(s->CanLevelBeLoaded(1));
    EXPECT_FALSE(s->CanLevelBeLoaded(2));
}

TEST_F(ProgressStore, StoredProgressIsReadAtCreationAndNeverLowered) {
    h.prefs().setInt("World1LevelCompleted", 40);
    auto* s = store();
    EXPECT_EQ(s->GetMaxLevel(), 40);
    s->SaveLevel(5);
    s->LevelCompleted();
    // Level 5 lies below the stored 40, so completing it leaves the record as it is.
    EXPECT_EQ(h.prefs().getInt("World1LevelCompleted", -1), 40);
}

TEST_F(ProgressStore, SaveLevelCopiesTheCatalogueLevel) {
    auto* s = store();
    s->SaveWorld(0);
    s->SaveLevel(0);  // "3,3,7,4"
    EXPECT_EQ(s->levelNum, 0);
    EXPECT_EQ(s->numOfRows, 3);
    EXPECT_EQ(s->numOfColumns, 3);
    EXPECT_EQ(s->startingPosition, 7);
    EXPECT_EQ(s->blockedNodes, std::vector<int>{4});
    // Steps are the cells that aren't blocked: 3 * 3 - 1 = 8.
    EXPECT_EQ(s->numOfSteps, 8);
    s->loadNextLevel();
    EXPECT_EQ(s->levelNum, 1);
    EXPECT_EQ(s->worldNum, 0);
    EXPECT_EQ(s->numOfSteps, s->numOfRows * s->numOfColumns - int(s->blockedNodes.size()));
}

TEST_F(ProgressStore, SaveWorldReadsTheIndexFromTheTileName) {
    auto* s = store();
    auto& tile = h.rt.createObject("World 3");
    s->SaveWorld(tile);
    EXPECT_EQ(s->GetWorldNum(), 3);
}

TEST_F(ProgressStore, RandomLevelsStayInsideTheCatalogue) {
    auto* s = store();
    bool worldChanged = false;
    for (int i = 0; i < 300; ++i) {
        s->saveRandomLevel();
        ASSERT_GE(s->worldNum, 0);
        ASSERT_LT(s->worldNum, 8);
        ASSERT_GE(s->levelNum, 0);
        ASSERT_LT(s->levelNum, 160);
        worldChanged |= s->worldNum != 0;
    }
    EXPECT_TRUE(worldChanged);
}

TEST_F(ProgressStore, AbsentKeysReadTheirDefaults) {
    auto* s = store();
    // The fallback of -1 would show if the key were absent, so a 1 proves that it was written.
    EXPECT_EQ(h.prefs().getFloat(Pref::VOLUME_STATUS, -1), 1.f);  // written by the audio set-up
    EXPECT_EQ(s->volumeStatus, 1.f);
    EXPECT_EQ(h.prefs().getInt(Pref::FLUX_STATE, 0), 0);
    EXPECT_EQ(h.prefs().getInt(Pref::IS_GAME_RATED, 0), 0);
}

TEST_F(ProgressStore, AudioTogglesDeriveTheCombinedStatus) {
    auto* s = store();
    s->toggleUiAudio();
    EXPECT_EQ(h.prefs().getFloat("UiVolumeStatus", -1), 0.f);
    // The combined status is 1 while either switch is on. It drops to 0 once both are off and
    // returns with the first one switched on again.
    EXPECT_EQ(h.prefs().getFloat("VolumeStatus", -1), 1.f);
    s->toggleMusicAudio();
    EXPECT_EQ(h.prefs().getFloat("MusciVolumeStatus", -1), 0.f);
    EXPECT_EQ(h.prefs().getFloat("VolumeStatus", -1), 0.f);
    s->toggleUiAudio();
    EXPECT_EQ(h.prefs().getFloat("VolumeStatus", -1), 1.f);
}

TEST_F(ProgressStore, AudioSwitchesReachTheTaggedSources) {
    auto* s = store();
    auto& board = h.rt.createObject("Board");
    board.tag = "Brain";
    auto* source = board.addComponent<engine::AudioSource>();
    s->toggleUiAudio();
    // The source was added after the store was created, so tagged sources are looked up when the
    // switch is used.
    EXPECT_EQ(source->volume, 0.f);
}

}  // namespace
