// The popups of the level journey's flow: pause and audio switches.
#include "engine/runtime.h"
#include "screens/buttons/name.h"
#include "screens/popups/popup_frame.h"

namespace {

engine::TemplateRegistration pausePopup(Name::PFB_PAUSE_MENU, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Paused", {4.6f, 5.6f});
    popups::cardButton(card, "KillParent", "Resume", 0, 4);
    popups::cardButton(card, Name::BTN_RESTART, "Restart", 1, 4);
    popups::cardButton(card, Name::BTN_VOLUME, "Audio", 2, 4);
    popups::cardButton(card, Name::BTN_OPEN_MAIN_MENU + Name::GAMEPLAY_TO_MAIN_MENU, "Main Menu", 3, 4);
});

engine::TemplateRegistration audioPopup(Name::PFB_AUDIO, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Audio", {4.6f, 4.4f});
    popups::cardButton(card, Name::BTN_VOLUME_UI, "UI - On", 0, 3);
    popups::cardButton(card, Name::BTN_VOLUME_MUSIC, "Music - On", 1, 3);
    popups::cardButton(card, "KillParent", "Close", 2, 3);
});

}  // namespace
