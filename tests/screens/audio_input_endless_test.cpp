/*
 * Drives the audio switches, the routing of taps to sounds and settings, and the endless streak
 * counter through a whole run. Each test builds its own Harness and calls createRunWide before
 * entering a screen, because the music player, input manager and level store it looks up outlive
 * single screens. The audio tests work the popup's buttons by direct action calls or by real taps,
 * then follow the result through stored settings, captions, sprites and source volumes. The others
 * compare counts of sounds played, taps and board entries.
 */
#include <gtest/gtest.h>

#include "theme/audio/music_player_manager.h"

#include "art/art.h"
#include "engine/sprite.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/save_level_information.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "screens/buttons/button_actions.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"
#include "theme/audio/check_audio_setting.h"

namespace {

// The label sits on a child named "Text", not on the button itself. Every lookup is dereferenced
// unchecked, so the popup must be open and hold that button.
std::string caption(engine::GameObject* popup, const char* button) {
    return ui::findDescendant(*popup, button)->findChild("Text")->getComponent<engine::TextRenderer>()->text;
}

TEST(AudioSwitches, TogglesRewriteTheCombinedStatusCaptionsAndVolumeSprite) {
    for (const char* name : {"VolumeOn", "VolumeOff"})
        if (!engine::SpriteLibrary::find(name)) engine::SpriteLibrary::add(std::make_shared<engine::Sprite>(engine::Sprite{name, {1, 1}, {}, 128}));
    Harness h;
    h.createRunWide();
    // The fallback of -1 tells a stored 1 from a key that was never written.
    EXPECT_EQ(h.prefs().getFloat("VolumeStatus", -1), 1);  // stored at start-up
    h.enter("Credits");
    auto& volume = ui::makeButton(h.rt, "Volume", "", "", {0, 0, 0}, {1, 1});
    ButtonActions::performButtonAction(volume);
    h.frames(1);
    engine::GameObject* popup = h.find("AudioPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(caption(popup, "VolumeUi"), "UI - On");

    ButtonActions::performButtonAction(*ui::findDescendant(*popup, "VolumeUi"));
    EXPECT_EQ(caption(popup, "VolumeUi"), "UI - Off");
    // The combined status stays 1 while either switch is on: UI off with music on still gives 1,
    // and only the second switch below brings it to 0.
    EXPECT_EQ(h.prefs().getFloat("VolumeStatus", -1), 1);  // music still on
    EXPECT_EQ(volume.getComponent<engine::SpriteRenderer>()->sprite->name, "VolumeOn");
    EXPECT_EQ(h.find("InputManager")->getComponent<engine::AudioSource>()->volume, 0);

    ButtonActions::performButtonAction(*ui::findDescendant(*popup, "VolumeMusic"));
    EXPECT_EQ(caption(popup, "VolumeMusic"), "Music - Off");
    EXPECT_EQ(h.prefs().getFloat("VolumeStatus", -1), 0);
    EXPECT_EQ(volume.getComponent<engine::SpriteRenderer>()->sprite->name, "VolumeOff");
    EXPECT_EQ(h.find("MusicPlayer")->getComponent<engine::AudioSource>()->volume, 0);

    // A source set up now follows the combined status only.
    auto& late = h.rt.createObject("Late");
    late.addComponent<engine::AudioSource>();
    late.addComponent<CheckAudioSetting>();
    // No frame has run since the component was added, so the volume is already set by then.
    EXPECT_EQ(late.getComponent<engine::AudioSource>()->volume, 0);
}

// Each switch of the audio popup shows its state at a glance: filled while
// on, outlined while off, whichever way it was switched and in both modes.
TEST(AudioSwitches, ThePopupShowsEachSwitchFilledWhenOnAndOutlinedWhenOff) {
    art::registerAll();
    Harness h;
    // Written before createRunWide so that the run starts with music off, while the UI switch has
    // no stored value and comes up on. The two then begin in opposite states.
    h.prefs().setFloat("MusciVolumeStatus", 0);  // switched off in an earlier run
    h.createRunWide();
    h.enter("MainMenu");
    h.seconds(2);
    ASSERT_TRUE(h.tapObject("Volume"));
    h.seconds(0.3f);  // its buttons appear one after another
    engine::GameObject* popup = h.find("AudioPopup(Clone)");
    ASSERT_NE(popup, nullptr);
    engine::GameObject* ui = ui::findDescendant(*popup, "VolumeUi");
    engine::GameObject* music = ui::findDescendant(*popup, "VolumeMusic");
    auto spriteOf = [](engine::GameObject* b) { return b->getComponent<engine::SpriteRenderer>()->sprite->name; };
    auto captionOf = [](engine::GameObject* b) { return b->findChild("Text")->getComponent<engine::TextRenderer>()->color; };
    // Taken while the UI switch is on, this is the accent colour that all later checks compare
    // with, including those after the mode change.
    const engine::Color fill = ui->getComponent<engine::SpriteRenderer>()->color;
    EXPECT_EQ(spriteOf(ui), "ButtonWide");
    EXPECT_EQ(spriteOf(music), "ButtonWideOutline");
    EXPECT_EQ(captionOf(music), fill) << "an off switch writes its caption in the accent colour";
    EXPECT_NE(captionOf(ui), fill);

    ASSERT_TRUE(h.tapObject("VolumeUi"));  // press and release
    h.frames(1);
    EXPECT_EQ(spriteOf(ui), "ButtonWideOutline");
    ASSERT_TRUE(h.tapObject("VolumeMusic"));
    h.frames(1);
    EXPECT_EQ(spriteOf(music), "ButtonWide");
    EXPECT_NE(captionOf(music), fill);

    ButtonActions::toggleFlux();  // night mode keeps the look
    h.frames(1);
    EXPECT_EQ(spriteOf(ui), "ButtonWideOutline");
    EXPECT_EQ(captionOf(ui), fill);
    EXPECT_EQ(music->getComponent<engine::SpriteRenderer>()->color, fill);
}

TEST(AudioSwitches, MusicKeepsPlayingAcrossScreensAndMutingOnlySilencesIt) {
    Harness h;
    h.createRunWide();
    auto* music = h.find("MusicPlayer")->getComponent<engine::AudioSource>();
    EXPECT_TRUE(music->loop);
    // The track is taken on first play (it is rendered off the first frame's path).
    h.find("MusicPlayer")->getComponent<MusicPlayerManager>()->playMusic();
    ASSERT_NE(music->clip, nullptr);
    // Counted after the track has started, so a restart on either screen change would raise the
    // number.
    size_t started = h.rt.soundsPlayed().size();
    h.enter("Credits");
    h.enter("WorldSelect");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(h.rt.soundsPlayed().size(), started);
    SaveLevelInformation::find()->toggleMusicAudio();
    // Muting works through the volume alone; the source is not stopped.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume, 0);
}

TEST(InputRouting, ButtonsClickAndTheTitleCountsTwentyTapsSilently) {
    Harness h;
    h.createRunWide();
    h.enter("HowToPlay");
    // Counts only sounds played by InputManager, so music does not disturb the result.
    auto clicks = [&] {
        int n = 0;
        for (auto& s : h.rt.soundsPlayed()) n += s.object == "InputManager";
        return n;
    };
    auto& title = h.rt.createObject("GameName");
    title.addComponent<engine::BoxCollider2D>()->size = {2, 1};
    title.transform().localPosition = {0, -4, 0};
    // Nineteen taps must leave the setting at 0, so that the next one proves the threshold is
    // exactly twenty.
    for (int i = 0; i < 19; ++i) h.tap({0, -4, 0});
    EXPECT_EQ(h.prefs().getInt("StarEnabled", 0), 0);
    h.tap({0, -4, 0});
    EXPECT_EQ(h.prefs().getInt("StarEnabled", 0), 1);
    EXPECT_EQ(clicks(), 0);
    // The click can be checked only when its clip is in the library.
    if (engine::AudioLibrary::find("Click")) {
        h.tapObject("LoadTuturial");
        EXPECT_EQ(clicks(), 1);
    }
}

TEST(EndlessCounter, ThreeDigitsCountingBoardsSinceTheMainMenu) {
    EXPECT_EQ(DotInfinityCounter::format(1), "001");
    EXPECT_EQ(DotInfinityCounter::format(42), "042");
    EXPECT_EQ(DotInfinityCounter::format(100), "100");
    // Three digits is a minimum width, so larger counts are not cut.
    EXPECT_EQ(DotInfinityCounter::format(1000), "1000");

    Harness h;
    h.createRunWide();
    auto setLevel = [] {
        auto* store = SaveLevelInformation::find();
        store->numOfRows = store->numOfColumns = 2;
        store->numOfSteps = 4;
    };
    auto counterText = [&] { return h.find("DotInfinityCounter")->getComponent<engine::TextRenderer>()->text; };
    // No board is solved here: entering the screen is enough to move the count on, so five entries
    // read 005.
    for (int i = 0; i < 5; ++i) { setLevel(); h.enter("DotInfinity"); }
    EXPECT_EQ(counterText(), "005");
    // Another screen keeps the streak; the main menu ends it.
    h.enter("Credits");
    setLevel();
    h.enter("DotInfinity");
    EXPECT_EQ(counterText(), "006");
    DotInfinityCounter::reset();  // what entering "MainMenu" does
    setLevel();
    h.enter("DotInfinity");
    EXPECT_EQ(counterText(), "001");
}

}  // namespace
