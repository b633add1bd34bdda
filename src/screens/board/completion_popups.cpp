// The popups that end a board: level completed (with "NextLevel"), world
// completed, and one per tutorial step. The level and tutorial popups are
// sheets along the bottom of the view, so the solved board stays in sight
// above them (and, in the tutorial, in play); the world-completed popup fills
// the view.
#include "engine/runtime.h"
#include "screens/banner/banner_card.h"
#include "screens/board/sheet_framing.h"
#include "screens/board/win_figures.h"
#include "screens/popups/main_action.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/reveal_in_turn.h"
#include "screens/ui/view_edge_anchor.h"
#include "screens/popups/win_text_manager.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"

namespace {

constexpr engine::Color kGold{0.96f, 0.71f, 0.16f, 1};

// Short cheers the level-completed sheet picks from, one per completion.
const std::vector<std::string> kWinTexts = {"Level Complete!", "Well Connected!", "Brilliant!", "Smooth Path!",
                                            "Nicely Done!", "Superb!", "Spot On!"};

engine::TemplateRegistration levelCompleted("LevelCompletedPopup", [](engine::GameObject& root) {
    constexpr float band = WinFigures::kBandHeight;
    auto& card = popups::bottomSheet(root, "Level Complete!", 2, band);
    card.findChild("Title")->addComponent<WinTextManager>()->winTextStr = kWinTexts;
    // The time and the moves with their bests, between the cheer and the buttons.
    WinFigures::build(card, popups::sheetBandTop(card));
    auto& next = popups::sheetButton(card, "NextLevel", "Next Level", 0, 0, 1, band);
    auto& levels = popups::sheetButton(card, "LevelSelect", "Levels", 1, 0, 2, band);
    // The in-house banner (one request per completed level) floats just
    // above the sheet and follows the view's bottom edge with it.
    const float sheetTop = card.transform().localPosition.y + card.transform().rectSize.y / 2;
    auto& offer = banner::makeBanner(root.runtime(), &root, {0, sheetTop + design::kSpaceM + banner::kSize.y / 2, -0.05f},
                                     ui::kPopupLayer + 2);
    ui::ViewEdgeAnchor::pin(offer, ui::ViewEdgeAnchor::Edge::Bottom);
    root.addComponent<SheetFraming>();  // the solved board whole above the sheet
    // The level is complete here, so leaving is not the level-end "Exit".
    popups::revealInTurn(root, {&next, &levels, &popups::sheetButton(card, "OpenMainMenu", "Main Menu", 1, 1, 2, band)});
});

// The world-completed popup: a trophy, the congratulation card "CongCard",
// below it the rate card "RateCard" and the way on. Its PopupManager writes
// the congratulation and hides the rate card (lowering "CongCard" into its
// place) once the game is rated.
engine::TemplateRegistration worldCompleted("WorldCompleted", [](engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    constexpr int layer = ui::kPopupLayer;
    popups::shell(root);
    auto& cong = popups::card(root, "CongCard", {5.1f, 3.4f}, {0, 0, -4});
    // The trophy crowns the card and moves with it when the rate card is
    // left out and the card is lowered into its place.
    ui::makePanel(rt, "Trophy", "Trophy", {0, 2.55f, -0.1f}, {1.1f, 1.1f}, kGold, &cong, layer + 3);
    auto& title = ui::makeText(rt, "Title", "World Complete!", {0, 1.2f, -0.01f}, design::kTextHeading, ui::kInk, &cong,
                               layer + 3);
    title.getComponent<engine::TextRenderer>()->bold = true;
    ui::makeText(rt, "WorldCompletedText", "", {0, -0.3f, -0.01f}, 0.215f, ui::kInk, &cong, layer + 3);

    auto& rate = popups::card(root, "RateCard", {5.1f, 1.2f}, {0, -2.54f, -4});
    auto& ask = ui::makeText(rt, "RateText", "Enjoyed this world?\nA rating helps a lot.", {-0.85f, 0, -0.01f},
                             design::kTextCaption, ui::kInk, &rate, layer + 3);
    ask.getComponent<engine::TextRenderer>()->alignment = engine::TextAlign::Center;
    ui::filledButton(ui::makeButton(rt, "OpenRatePopup", "Rate", "ButtonWide", {1.55f, 0, -0.02f}, {1.6f, 0.72f}, &rate,
                                    layer + 2),
                     kGold);

    auto& nextWorld = ui::filledButton(ui::makeButton(rt, "OpenWorldSelect", "Next World", "ButtonWide",
                                                      {-1.28f, -4.05f, -0.1f}, {2.45f, 0.8f}, &root, layer + 2),
                                       Constants::dotColor[size_t(design::kJourneyWorld)]);
    nextWorld.addComponent<popups::MainAction>();  // Enter goes on, as the filled button
    auto& mainMenu = ui::surfaceButton(ui::makeButton(rt, "OpenMainMenu", "Main Menu", "ButtonWide",
                                                      {1.28f, -4.05f, -0.1f}, {2.45f, 0.8f}, &root, layer + 2));
    // The way on appears in turn; the rate card is left to the popup's rules.
    popups::revealInTurn(root, {&nextWorld, &mainMenu});
    Flux::addToTree(root);
});

void tutorialPopup(engine::GameObject& root, const char* title, bool last) {
    auto& card = popups::bottomSheet(root, title, 1);
    // The tutorial board stays in play under its step's popup: no veil over
    // it to dim it or to take its touches.
    if (engine::GameObject* veil = root.findChild("Blur")) veil->setActive(false);
    root.addComponent<SheetFraming>();
    engine::GameObject& go = popups::sheetButton(card, last ? "OpenWorldSelect" : "LoadTuturial", last ? "Play" : "Next",
                                                 0, 0, 2);
    engine::GameObject& skip = popups::sheetButton(card, "Skip", last ? "Main Menu" : "Skip", 0, 1, 2);
    popups::revealInTurn(root, {&go, &skip});
}

engine::TemplateRegistration tutorial0("TutorialPopup0", [](engine::GameObject& r) { tutorialPopup(r, "Connected!", false); });
engine::TemplateRegistration tutorial1("TutorialPopup1", [](engine::GameObject& r) { tutorialPopup(r, "Well done!", false); });
engine::TemplateRegistration tutorial2("TutorialPopup2", [](engine::GameObject& r) { tutorialPopup(r, "Nice!", false); });
engine::TemplateRegistration tutorial3("TutorialPopup3", [](engine::GameObject& r) { tutorialPopup(r, "You are ready!", true); });

}  // namespace
