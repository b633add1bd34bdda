// The two staged rate prompts and their parts. "RatePopup" is the full-view
// prompt (backdrop, title line, text, "Rate", "Not now"); "RateLevelSelectPopup"
// is the card one page beyond the last page of level tiles (text, "Rate",
// "Back to worlds"). Each template holds only its card; RateUs adds the rest
// in steps unless the game is rated. The parts' buttons are copies of the
// templates "Rate", "KillParent" and "OpenWorldSelect" and act through those
// names.
#include "engine/runtime.h"
#include "scene/object_names.h"
#include "scene/tags.h"
#include "screens/popups/main_action.h"
#include "screens/popups/popup_frame.h"
#include "screens/popups/popup_manager.h"
#include "screens/popups/rate_us.h"
#include "screens/popups/rated_card_fit.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

namespace {

constexpr int kLayer = ui::kPopupLayer;
constexpr engine::Color kStarGold{0.96f, 0.71f, 0.16f, 1};
constexpr engine::Vec2 kButtonSize{3.4f, 0.8f};

void partText(engine::GameObject& root, const std::string& text, float size, bool bold) {
    auto* tr = root.addComponent<engine::TextRenderer>();
    tr->text = text;
    tr->fontSize = size;
    tr->color = ui::kInk;
    tr->bold = bold;
    tr->sortingOrder = kLayer + 4;
    Flux::addTo(root);
}

void partButton(engine::GameObject& root, const std::string& label, bool main) {
    ui::dressButton(root, label, "ButtonWide", kButtonSize, kLayer + 4);
    if (main) {
        ui::filledButton(root, Constants::dotColor[size_t(design::kJourneyWorld)]);
        root.addComponent<popups::MainAction>();  // Enter presses it
    }
    else ui::surfaceButton(root);
}

engine::GameObject& stars(engine::GameObject& card, float y) {
    return ui::makePanel(card.runtime(), "Stars", "Star5", {0, y, -0.01f}, {2.3f, 0.46f}, kStarGold, &card, kLayer + 3);
}

// The parts.
engine::TemplateRegistration blur("RateBlur", [](engine::GameObject& root) {
    auto& veil = ui::makePanel(root.runtime(), "Blur", "Blur", {0, 0, 0}, {40, 40}, engine::Color::white(), &root, kLayer);
    veil.addComponent<engine::BoxCollider2D>()->size = {40, 40};
    Flux::addTo(veil);
});
engine::TemplateRegistration title("RateTitle",
                                   [](engine::GameObject& r) { partText(r, "Enjoying Tessaline?", design::kTextHeading, true); });
engine::TemplateRegistration text("RateText", [](engine::GameObject& r) {
    partText(r, "If the puzzles made your day,\na rating helps others find them.\nIt only takes a moment.", 0.25f, false);
});
engine::TemplateRegistration cardText("RateCardText", [](engine::GameObject& r) {
    partText(r, "Enjoying Tessaline?\nA rating helps others find it.", 0.26f, false);
});
engine::TemplateRegistration sure(Name::BTN_RATE, [](engine::GameObject& r) { partButton(r, "Rate", true); });
engine::TemplateRegistration notSure(Name::BTN_KILL_PARENT, [](engine::GameObject& r) { partButton(r, "Not now", false); });
engine::TemplateRegistration backToWorlds("OpenWorldSelect",
                                          [](engine::GameObject& r) { partButton(r, "Back to worlds", false); });

engine::TemplateRegistration ratePopup(Name::PFB_RATE, [](engine::GameObject& root) {
    root.tag = Tags::POPUP;
    root.addComponent<PopupManager>();
    auto& card = popups::card(root, "Card", {5.0f, 5.6f}, {0, 0, 0}, kLayer + 1);  // room for the title at the sides
    auto& starRow = stars(card, 2.05f);
    auto& close = ui::makeButton(root.runtime(), Name::BTN_KILL_PARENT, "", "Close", {2.0f, 2.4f, -0.02f}, {0.36f, 0.36f},
                                 &root, kLayer + 3);
    close.getComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};  // a comfortable target round the small cross
    NightTint::set(close, ui::kMuted, design::kSurfaceNight);
    // Rated, the card keeps only its stars and the cross, laid out for them.
    auto* fit = root.addComponent<RatedCardFit>();
    fit->card = &card;
    fit->parts = {&starRow};
    fit->pinnedToTop = {&close};
    fit->margin = 0.5f;  // the cross's target stays inside the card, clear of the stars
    auto* rate = root.addComponent<RateUs>();
    rate->generateBlur = true;
    rate->blur = engine::Registry::findTemplate("RateBlur");
    rate->text1 = engine::Registry::findTemplate("RateTitle");
    rate->text2 = engine::Registry::findTemplate("RateText");
    rate->sure = engine::Registry::findTemplate(Name::BTN_RATE);
    rate->notSure = engine::Registry::findTemplate(Name::BTN_KILL_PARENT);
    rate->text1Pos = 1.25f;
    rate->text2Pos1 = 0.3f;
    rate->surePos1 = -0.95f;
    rate->noPos1 = -2.0f;
    Flux::addToTree(root);
});

engine::TemplateRegistration rateCard(Name::PFB_RATE_LEVEL_SELECT, [](engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    // Wide enough for its bold title with the cards' usual margin at the sides.
    auto& card = popups::card(root, "RateCard", {5.0f, 4.6f}, {0, 0, 0}, ui::kScreenLayer + 1);
    auto& heading = ui::makeText(rt, "Title", "Thanks for playing!", {0, 1.75f, -0.01f}, design::kTextHeading, ui::kInk,
                                 &card, ui::kScreenLayer + 3);
    heading.getComponent<engine::TextRenderer>()->bold = true;
    auto& starRow = stars(card, 1.1f);
    // Rated, the card keeps only its title and stars and is laid out for them.
    auto* fit = root.addComponent<RatedCardFit>();
    fit->card = &card;
    fit->parts = {&heading, &starRow};
    auto* rate = root.addComponent<RateUs>();
    rate->text2 = engine::Registry::findTemplate("RateCardText");
    rate->sure = engine::Registry::findTemplate(Name::BTN_RATE);
    rate->notSure = engine::Registry::findTemplate("OpenWorldSelect");
    rate->text2Pos2 = 0.25f;
    rate->surePos2 = -0.75f;
    rate->noPos2 = -1.7f;
    Flux::addToTree(root);
});

}  // namespace
