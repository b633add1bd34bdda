// The popups that end a board: level completed (with "NextLevel"), world
// completed, and one per tutorial step.
#include "engine/runtime.h"
#include "screens/popups/popup_frame.h"

namespace {

engine::TemplateRegistration levelCompleted("LevelCompletedPopup", [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Level Complete!", {4.6f, 4.4f});
    popups::cardButton(card, "NextLevel", "Next Level", 0, 3);
    popups::cardButton(card, "LevelSelect", "Levels", 1, 3);
    popups::cardButton(card, "OpenMainMenuG2MM", "Main Menu", 2, 3);
});

engine::TemplateRegistration worldCompleted("WorldCompleted", [](engine::GameObject& root) {
    auto& card = popups::frame(root, "World Complete!", {4.6f, 4.4f});
    popups::cardButton(card, "OpenWorldSelect", "Next World", 0, 3);
    popups::cardButton(card, "OpenRatePopup", "Rate Tessaline", 1, 3);
    popups::cardButton(card, "OpenMainMenu", "Main Menu", 2, 3);
});

void tutorialPopup(engine::GameObject& root, const char* title, bool last) {
    auto& card = popups::frame(root, title, {4.6f, 3.4f});
    if (last) {
        popups::cardButton(card, "OpenWorldSelect", "Play", 0, 2);
        popups::cardButton(card, "Skip", "Main Menu", 1, 2);
    } else {
        popups::cardButton(card, "LoadTuturial", "Next", 0, 2);
        popups::cardButton(card, "Skip", "Skip", 1, 2);
    }
}

engine::TemplateRegistration tutorial0("TutorialPopup0", [](engine::GameObject& r) { tutorialPopup(r, "Connected!", false); });
engine::TemplateRegistration tutorial1("TutorialPopup1", [](engine::GameObject& r) { tutorialPopup(r, "Well done!", false); });
engine::TemplateRegistration tutorial2("TutorialPopup2", [](engine::GameObject& r) { tutorialPopup(r, "Nice!", false); });
engine::TemplateRegistration tutorial3("TutorialPopup3", [](engine::GameObject& r) { tutorialPopup(r, "You are ready!", true); });

}  // namespace
