// The board's own sounds (a piece placed, the win) are interface sounds: they
// follow the "UI" switch from the board's first frame, whatever the music
// switch says (the combined status is 1 while the music alone is on).
#include "board_fixture.h"

namespace {

using BoardSounds = BoardFixture;

TEST_F(BoardSounds, PiecesAndTheWinSoundOnlyWhileTheInterfaceSwitchIsOn) {
    struct Case {
        bool ui, music;
    };
    for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("ui ") + (c.ui ? "on" : "off") + ", music " + (c.music ? "on" : "off"));
        if ((store->uiVolumeStatus != 0) != c.ui) store->toggleUiAudio();
        if ((store->musicVolumeStatus != 0) != c.music) store->toggleMusicAudio();
        play();
        h.rt.soundsPlayed().clear();
        dragAndRelease({7, 6, 3, 0, 1, 2, 5, 8});
        h.seconds(0.5f);
        int audible = 0, silent = 0;
        for (const auto& s : h.rt.soundsPlayed())
            if (s.clip == "Place" || s.clip == "Win") (s.volume > 0 ? audible : silent) += 1;
        EXPECT_GT(audible + silent, 0);
        EXPECT_EQ(audible > 0, c.ui) << audible << " audible, " << silent << " silent";
    }
}

}  // namespace
