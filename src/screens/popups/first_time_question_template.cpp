// The first-time question and its parts: a backdrop, a card asking whether to
// learn the game first, and the answers "FirstTimeYes" (the interactive
// tutorial) and "FirstTimeNo" (straight to the worlds), staged by
// FirstTimePlaythrough.
#include "engine/runtime.h"
#include "scene/object_names.h"
#include "scene/tags.h"
#include "screens/popups/first_time_playthrough.h"
#include "screens/popups/main_action.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_manager.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"

namespace {

constexpr int kLayer = ui::kPopupLayer;
constexpr engine::Vec2 kCardSize{4.8f, 4.9f};
constexpr engine::Vec2 kButtonSize{3.6f, 0.84f};

engine::TemplateRegistration blur("FirstTimeBlur", [](engine::GameObject& root) {
    auto& veil = ui::makePanel(root.runtime(), "Blur", "Blur", {0, 0, 0}, {40, 40}, engine::Color::white(), &root, kLayer);
    veil.addComponent<engine::BoxCollider2D>()->size = {40, 40};
    Flux::addTo(veil);
});

// The question card; the answers land on its lower half.
engine::TemplateRegistration question("FirstTimeQuestion", [](engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    auto& card = popups::card(root, "Card", kCardSize, {0, 0, 0}, kLayer + 1);
    ui::makePanel(rt, "Icon", "Solver", {0, 1.75f, -0.01f}, {0.62f, 0.62f}, {0.96f, 0.71f, 0.16f, 1}, &card, kLayer + 3);
    auto& title = ui::makeText(rt, "Title", "New to Tessaline?", {0, 1.1f, -0.01f}, design::kTextHeading, ui::kInk,
                               &card, kLayer + 3);
    title.getComponent<engine::TextRenderer>()->bold = true;
    ui::makeText(rt, "Body", "Learn the rules in four quick boards,\nor jump straight into the worlds.",
                 {0, 0.45f, -0.01f}, 0.25f, ui::kInk, &card, kLayer + 3);
    Flux::addToTree(root);
});

engine::TemplateRegistration yes(Name::BTN_FIRST_TIME_YES, [](engine::GameObject& root) {
    ui::filledButton(ui::dressButton(root, "Show me how", "ButtonWide", kButtonSize, kLayer + 4),
                     Constants::dotColor[size_t(design::kTutorialWorld)]);
    root.addComponent<popups::MainAction>();  // Enter presses the filled answer
});

engine::TemplateRegistration no(Name::BTN_FIRST_TIME_NO, [](engine::GameObject& root) {
    ui::surfaceButton(ui::dressButton(root, "I know how to play", "ButtonWide", kButtonSize, kLayer + 4));
});

// A popup like the others (the back key closes it, unanswered); its parts
// leave with it.
engine::TemplateRegistration firstTime(Name::PFB_FIRST_TIME_TUTORIAL, [](engine::GameObject& root) {
    root.tag = Tags::POPUP;
    root.addComponent<PopupManager>();
    auto* ask = root.addComponent<FirstTimePlaythrough>();
    ask->blur = engine::Registry::findTemplate("FirstTimeBlur");
    ask->text = engine::Registry::findTemplate("FirstTimeQuestion");
    ask->yesBtn = engine::Registry::findTemplate(Name::BTN_FIRST_TIME_YES);
    ask->noBtn = engine::Registry::findTemplate(Name::BTN_FIRST_TIME_NO);
    ask->textPos = 0.5f;
    ask->yesPos = -0.2f;
    ask->noPos = -1.2f;
});

}  // namespace
