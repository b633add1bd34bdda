// Stored values outside their key's range are repaired when the run starts,
// with one log line per key, and counters stop at the largest int.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "art/art.h"
#include "progress/save_level_information.h"
#include "puzzle/board/dot_style.h"
#include "scene/scene.h"
#include "support/harness.h"

namespace {

struct IntCase {
    const char* key;
    int stored;
    int repaired;
};

// Values below a range come back as its lowest entry and values above it as its highest: -999 and
// INT_MIN become -1, 1001 becomes 159, the last zero-based index of a 160-level world, and 2
// becomes 1.
const IntCase kIntCases[] = {
    {"World1LevelCompleted", -999, -1},  // would lock the level grid for good
    {"World1Leve2Completed", 1001, 159},
    {"World1Leve12Completed", INT_MIN, -1},
    {"FluxState", 2, 1},
    {"RateStatus", -1, 0},
    {"KochavaLevelReached3", 7, 1},
    {"session_count", -5, 0},
};

}  // namespace

TEST(StoredRanges, ValuesOutsideTheirRangeAreRepairedOnceWithOneLineEach) {
    Harness h;
    // The bad values go in before createRunWide(), because the repair runs while the run is being
    // created.
    for (auto& c : kIntCases) h.prefs().setInt(c.key, c.stored);
    h.prefs().setFloat("UiVolumeStatus", 7.5f);
    // NaN compares false with both bounds, so a plain below-or-above check would let it through;
    // it must come back as 1.
    h.prefs().setFloat("MusciVolumeStatus", std::nanf(""));
    h.prefs().setInt("World1Leve3Completed", 40);  // in range: untouched
    h.prefs().setString("World1Leve4Completed", "x");  // another type: the reader's default applies

    h.createRunWide();

    for (auto& c : kIntCases) {
        // The default 12345 matches no expected value, so a key that was removed instead of
        // rewritten fails here.
        EXPECT_EQ(h.prefs().getInt(c.key, 12345), c.repaired) << c.key;
        int lines = 0;
        // rfind with position 0 tests for a prefix, and the comparison adds 1 or 0 to the count.
        for (auto& line : h.log.lines()) lines += line.text.rfind(std::string("Stored ") + c.key + " was", 0) == 0;
        EXPECT_EQ(lines, 1) << c.key;
    }
    EXPECT_FLOAT_EQ(h.prefs().getFloat("UiVolumeStatus", 9), 1);
    EXPECT_FLOAT_EQ(h.prefs().getFloat("MusciVolumeStatus", 9), 1);
    EXPECT_EQ(h.prefs().getInt("World1Leve3Completed"), 40);
    EXPECT_EQ(h.prefs().getString("World1Leve4Completed"), "x");
    auto* store = SaveLevelInformation::find();
    EXPECT_EQ(store->maxLevelCompleted[0], -1);
    EXPECT_EQ(store->maxLevelCompleted[1], 159);
    EXPECT_EQ(store->maxLevelCompleted[3], -1);
    store->worldNum = 0;
    EXPECT_TRUE(store->CanLevelBeLoaded(0)) << "the first level of a world is open again";
}

TEST(StoredRanges, AStoredStyleOutsideTheSixtyIsNoStyleRatherThanTheLastOne) {
    for (int stored : {60, 75, -1}) {
        SCOPED_TRACE(stored);
        Harness h;
        h.prefs().setInt("DotStudioSelectedShapeIndex", stored);
        h.prefs().setInt("IsDotStudioActivated", 1);
        h.createRunWide();
        // Unlike the clamped keys, the stored number is left as it is and activeStyle() reports no
        // style; 60 is the first index past the sixty styles.
        EXPECT_EQ(h.prefs().getInt("DotStudioSelectedShapeIndex", 12345), stored);
        EXPECT_EQ(dot_style::activeStyle(h.prefs()), std::nullopt);
        for (auto& line : h.log.lines()) EXPECT_NE(line.text.rfind("Stored DotStudioSelectedShapeIndex", 0), 0u);
    }
}

TEST(StoredRanges, WorldTileLabelsStayWithinTheWorld) {
    Harness h;
    art::registerAll();
    h.prefs().setInt("World1LevelCompleted", -999);
    h.prefs().setInt("World1Leve2Completed", 1001);
    h.createRunWide();
    h.enter("WorldSelect");
    h.seconds(0.8f);  // the world tiles appear one after another
    auto label = [&](int world) {
        engine::GameObject* tile = h.find("World " + std::to_string(world));
        engine::GameObject* text = tile ? tile->findChild("Percentage") : nullptr;
        return text ? text->getComponent<engine::TextRenderer>()->text : std::string("(none)");
    };
    // The label shows the last completed index plus one: the repaired -1 gives 0 and 159 gives
    // 160.
    EXPECT_EQ(label(0), "0/160");
    EXPECT_EQ(label(1), "160/160");
}

TEST(StoredRanges, CountersAtTheLargestIntStayThere) {
    Harness h;
    art::registerAll();
    h.prefs().setInt("session_count", INT_MAX);
    // Finishing a level adds one to this counter, and adding to INT_MAX would be signed overflow,
    // which C++ leaves undefined.
    h.prefs().setInt("session", INT_MAX);
    h.createRunWide();
    h.enter("Splash");
    EXPECT_EQ(h.prefs().getInt("session_count"), INT_MAX) << "the start is counted without wrapping round";

    auto* store = SaveLevelInformation::find();
    store->worldNum = 0;
    store->SaveLevel(0);
    h.enter("GamePlay");
    h.seconds(0.3f);
    ASSERT_TRUE(h.tapObject("Solver"));
    // Waits up to 600 frames for the solver to finish, and stops as soon as the popup exists.
    for (int i = 0; i < 600 && !h.find("LevelCompletedPopup(Clone)"); ++i) h.frames(1);
    ASSERT_NE(h.find("LevelCompletedPopup(Clone)"), nullptr);
    EXPECT_EQ(h.prefs().getInt("session"), INT_MAX);
}
