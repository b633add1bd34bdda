// The level grid's tile clicks and page swipes are interface sounds: silent
// while "UI" is off, also when the music alone is on.
#include <gtest/gtest.h>

#include "art/art.h"
#include "progress/save_level_information.h"
#include "support/harness.h"

namespace {

TEST(LevelGridSound, TileClicksAndPageSwipesFollowTheInterfaceSwitch) {
    for (bool ui : {true, false}) {
        SCOPED_TRACE(ui ? "ui on" : "ui off");
        art::registerAll();
        Harness h;
        h.createRunWide();
        auto* store = SaveLevelInformation::find();
        if (!ui) store->toggleUiAudio();  // the music stays on
        store->worldNum = 1;
        h.enter("WorldSelect");
        h.enter("World");
        h.seconds(0.6f);
        h.rt.soundsPlayed().clear();
        h.key(engine::Key::Right);
        h.seconds(1);
        h.key(engine::Key::Left);
        h.seconds(1);
        ASSERT_TRUE(h.tapObject("Level 0"));  // open: the click, then the board
        h.frames(2);
        int audible = 0, played = 0;
        for (const auto& s : h.rt.soundsPlayed()) {
            if (s.object != "Main Camera") continue;  // the pager's own source
            ++played;
            audible += s.volume > 0;
        }
        EXPECT_EQ(played, 3);  // two swipes and a click
        EXPECT_EQ(audible > 0, ui) << audible;
    }
}

}  // namespace
