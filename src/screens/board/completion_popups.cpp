// The popups that end a board: level completed (with "NextLevel"), world
// completed, and one per tutorial step. Each is a sheet along the bottom of
// the view, so the solved board stays in sight above it (and, in the
// tutorial, in play).
#include "engine/runtime.h"
#include "screens/popups/popup_frame.h"

namespace {

engine::TemplateRegistration levelCompleted("LevelCompletedPopup", [](engine::GameObject& root) {
    auto& card = popups::bottomSheet(root, "Level Complete!", 2);
    popups::sheetButton(card, "NextLevel", "Next Level", 0, 0, 1);
    popups::sheetButton(card, "LevelSelect", "Levels", 1, 0, 2);
    // The level is complete here, so leaving is not the level-end "Exit".
    popups::sheetButton(card, "OpenMainMenu", "Main Menu", 1, 1, 2);
});

engine::TemplateRegistration worldCompleted("WorldCompleted", [](engine::GameObject& root) {
    auto& card = popups::bottomSheet(root, "World Complete!", 2);
    popups::sheetButton(card, "OpenWorldSelect", "Next World", 0, 0, 1);
    popups::sheetButton(card, "OpenRatePopup", "Rate", 1, 0, 2);
    popups::sheetButton(card, "OpenMainMenu", "Main Menu", 1, 1, 2);
});

void tutorialPopup(engine::GameObject& root, const char* title, bool last) {
    auto& card = popups::bottomSheet(root, title, 1);
    // The tutorial board stays in play under its step's popup: no veil over
    // it to dim it or to take its touches.
    if (engine::GameObject* veil = root.findChild("Blur")) veil->setActive(false);
    if (last) {
        popups::sheetButton(card, "OpenWorldSelect", "Play", 0, 0, 2);
        popups::sheetButton(card, "Skip", "Main Menu", 0, 1, 2);
    } else {
        popups::sheetButton(card, "LoadTuturial", "Next", 0, 0, 2);
        popups::sheetButton(card, "Skip", "Skip", 0, 1, 2);
    }
}

engine::TemplateRegistration tutorial0("TutorialPopup0", [](engine::GameObject& r) { tutorialPopup(r, "Connected!", false); });
engine::TemplateRegistration tutorial1("TutorialPopup1", [](engine::GameObject& r) { tutorialPopup(r, "Well done!", false); });
engine::TemplateRegistration tutorial2("TutorialPopup2", [](engine::GameObject& r) { tutorialPopup(r, "Nice!", false); });
engine::TemplateRegistration tutorial3("TutorialPopup3", [](engine::GameObject& r) { tutorialPopup(r, "You are ready!", true); });

}  // namespace
