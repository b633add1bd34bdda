// A press belongs to what was there when it began: a popup that a press
// opens does not take that press over. Its button under the finger still
// held shows no pressed look and does nothing when the finger lifts; a
// fresh press on it acts and shows as usual.
#include <gtest/gtest.h>

#include "art/art.h"
#include "engine/runtime.h"
#include "screens/ui/press_feedback.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"

namespace {

bool pressedLook(const engine::GameObject& button) {
    const auto* look = button.getComponent<ui::PressFeedback>();
    return look && look->pressed();
}

bool under(const engine::GameObject& button, engine::Vec3 point) {
    for (auto* collider : button.getComponents<engine::Collider2D>())
        if (collider->enabled() && collider->containsWorld(point)) return true;
    return false;
}

TEST(PressCarry, ThePauseMenuVolumeButtonsPressStaysOutOfTheAudioPopupItOpens) {
    Harness h;
    art::registerAll();
    h.createRunWide();
    h.enter("GamePlay");
    h.seconds(0.5f);
    ASSERT_TRUE(h.tapObject("Pause"));
    h.seconds(1);
    engine::GameObject* pause = h.find("PausePopup(Clone)");
    ASSERT_NE(pause, nullptr);
    engine::GameObject* volume = ui::findDescendant(*pause, "Volume");
    ASSERT_NE(volume, nullptr);
    // Near the top edge of the pause menu's "Volume": where the audio
    // popup's music switch comes in.
    const auto* box = volume->getComponent<engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    engine::Vec3 point = volume->transform().position();
    point.y += box->size.y * volume->transform().lossyScale().y / 2 - 0.05f;

    const float music = h.prefs().getFloat("MusciVolumeStatus", 1);
    h.down(point);
    h.seconds(1);  // the audio popup and its staged buttons come in under the held finger
    engine::GameObject* audio = h.find("AudioPopup(Clone)");
    ASSERT_NE(audio, nullptr);
    engine::GameObject* hit = nullptr;
    for (engine::GameObject* o : h.rt.allObjects())
        if (o->tag == "Button" && o->activeInHierarchy() && under(*o, point)) hit = o;
    ASSERT_NE(hit, nullptr) << "the fixture needs an audio popup button under the finger";
    EXPECT_EQ(hit->name, "VolumeMusic");
    EXPECT_FALSE(pressedLook(*hit));
    h.up();
    h.frames(2);
    EXPECT_EQ(h.prefs().getFloat("MusciVolumeStatus", 1), music) << "the lift did nothing";
    EXPECT_EQ(h.find("AudioPopup(Clone)"), audio);

    // A fresh press on the same button shows and acts.
    h.down(point);
    h.frames(1);
    EXPECT_TRUE(pressedLook(*hit));
    EXPECT_NE(h.prefs().getFloat("MusciVolumeStatus", 1), music);
    h.up();
    h.frames(1);
    EXPECT_FALSE(pressedLook(*hit));
}

}  // namespace
