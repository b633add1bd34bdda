// The small cards that complete the popup set: the collaboration card opened
// from the credits screen, the solver-earned card and the exit question.
// Their buttons act through their names like every other button.
#include "engine/runtime.h"
#include "scene/object_names.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/reveal_in_turn.h"
#include "screens/popups/win_text_manager.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "theme/flux.h"

namespace {

// A body text on a card, under its title.
engine::GameObject& body(engine::GameObject& card, const std::string& text, float y) {
    auto& t = ui::makeText(card.runtime(), "Body", text, {0, y, -0.01f}, design::kTextCaption + 0.02f, ui::kInk, &card,
                           ui::kPopupLayer + 3);
    Flux::addTo(t);
    return t;
}

engine::TemplateRegistration collaborate(Name::PFB_COLLABORATE, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Let's Team Up", {4.8f, 4.6f});
    body(card, "You make games, music or art,\nor run a puzzle club?\nWe would love to hear from you.", 0.8f);
    auto& contact = popups::cardButton(card, Name::BTN_COLLABORATE_CONTACT, "Write to us", 0, 2);
    auto& close = popups::cardButton(card, Name::BTN_KILL_PARENT, "Close", 1, 2);
    for (engine::GameObject* b : {&contact, &close}) b->transform().localPosition.y -= 0.55f;
    popups::revealInTurn(root, {&contact, &close});
});

engine::TemplateRegistration solverEarned(Name::PFB_SOLVER_EARNED, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Solver Earned!", {4.8f, 4.2f});
    auto& text = body(card, "", 0.6f);
    text.addComponent<StateTextSetter>()->stateTexts = {
        "Keep playing to earn a solver.", "A solver is yours.\nTap the bulb on any board\nto see the way."};
    ui::makePanel(root.runtime(), "Bulb", "Solver", {0, -0.4f, -0.01f}, {0.7f, 0.7f}, {0.96f, 0.71f, 0.16f, 1}, &card,
                  ui::kPopupLayer + 3);
    popups::cardButton(card, Name::BTN_KILL_PARENT, "Great", 0, 1).transform().localPosition.y = -1.3f;
});

// The exit question: leave, rate first, or stay. Once the game is rated its
// PopupManager removes "Rate" and moves "KillParent" into its place.
engine::TemplateRegistration gameExit(Name::PFB_GAME_EXIT, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Leave Tessaline?", {4.6f, 5.0f});
    body(card, "Your progress is saved.", 1.35f);
    auto& exit = popups::cardButton(card, Name::BTN_EXIT, "Exit", 0, 3);
    auto& rate = popups::cardButton(card, Name::BTN_RATE, "Rate Us First", 1, 3);
    auto& stay = popups::cardButton(card, Name::BTN_KILL_PARENT, "Stay", 2, 3);
    for (engine::GameObject* b : {&exit, &rate, &stay}) b->transform().localPosition.y -= 0.2f;
    // "Rate" is skipped once the PopupManager has removed it.
    popups::revealInTurn(root, {&exit, &rate, &stay});
});

}  // namespace
