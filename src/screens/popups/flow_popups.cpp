// The popups of the level journey's flow: pause and audio switches.
#include "engine/runtime.h"
#include "progress/pref.h"
#include "scene/object_names.h"
#include "screens/popups/main_action.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/reveal_in_turn.h"
#include "screens/popups/switch_button_look.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {

// The pause card has four buttons, numbered from 0 in the order they are revealed.
engine::TemplateRegistration pausePopup(Name::PFB_PAUSE_MENU, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Paused", {4.6f, 5.6f});
    // Resume needs no action of its own: it shares the name "KillParent" with the audio card's
    // Close button, and so just closes the popup.
    popups::revealInTurn(root, {&popups::cardButton(card, "KillParent", "Resume", 0, 4),
                                &popups::cardButton(card, Name::BTN_RESTART, "Restart", 1, 4),
                                &popups::cardButton(card, Name::BTN_VOLUME, "Audio", 2, 4),
                                &popups::cardButton(card, Name::BTN_OPEN_MAIN_MENU + Name::GAMEPLAY_TO_MAIN_MENU,
                                                    "Main Menu", 3, 4)});
});

// The audio card holds two switches and a close button.
engine::TemplateRegistration audioPopup(Name::PFB_AUDIO, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Audio", {4.6f, 4.4f});
    // Each switch shows its state: filled while on, outlined while off.
    const engine::Color accent = Constants::dotColor[size_t(design::kJourneyWorld)];
    auto& uiButton = popups::cardButton(card, Name::BTN_VOLUME_UI, "UI - On", 0, 3);
    auto* ui = uiButton.addComponent<SwitchButtonLook>();
    // The key names the stored preference whose state this switch shows, so each switch needs its
    // own.
    ui->key = Pref::UI_VOLUME_STATUS;
    ui->accent = accent;
    auto& musicButton = popups::cardButton(card, Name::BTN_VOLUME_MUSIC, "Music - On", 1, 3);
    auto* music = musicButton.addComponent<SwitchButtonLook>();
    music->key = Pref::MUSIC_VOLUME_STATUS;
    music->accent = accent;
    auto& close = popups::cardButton(card, "KillParent", "Close", 2, 3);
    // Enter closes the popup: the switches are toggles, not its main action.
    uiButton.removeComponent(uiButton.getComponent<popups::MainAction>());
    // cardButton gave the UI switch a main action, which is taken off above before Close receives
    // one. Otherwise two buttons on the card would claim Enter.
    close.addComponent<popups::MainAction>();
    // The list repeats the order of the slots, so the buttons appear from first to last.
    popups::revealInTurn(root, {&uiButton, &musicButton, &close});
});

}  // namespace
