#include "screens/popups/popup_frame.h"

#include "screens/popups/popup_manager.h"
#include "screens/tags.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

namespace popups {

namespace {
constexpr float kButtonHeight = 0.8f;
constexpr float kButtonGap = design::kSpaceM;
constexpr float kEdge = 0.03f;
constexpr engine::Color kCardEdgeDay{0.8f, 0.81f, 0.84f, 1};
constexpr engine::Color kCardEdgeNight{0.5f, 0.5f, 0.53f, 1};
constexpr engine::Color kCardNight{0.19f, 0.19f, 0.21f, 1};
}  // namespace

engine::GameObject& frame(engine::GameObject& root, const std::string& title, engine::Vec2 cardSize) {
    engine::Runtime& rt = root.runtime();
    root.tag = Tags::POPUP;
    root.addComponent<PopupManager>();
    // Big enough to cover any window shape around the play area.
    // The veil takes the background's colour (Flux), so the screen below
    // shows only faintly through it.
    auto& blur = ui::makePanel(rt, "Blur", "Blur", {0, 0, 0.5f}, {40, 40}, engine::Color::white(), &root, ui::kPopupLayer);
    blur.addComponent<engine::BoxCollider2D>()->size = {40, 40};
    const engine::Vec2 edgeSize{cardSize.x + 2 * kEdge, cardSize.y + 2 * kEdge};
    auto& edge = ui::makePanel(rt, "CardEdge", "PopupPanel", {0, 0, 0.01f}, edgeSize, kCardEdgeDay, &root,
                               ui::kPopupLayer + 1);
    NightTint::set(edge, kCardEdgeDay, kCardEdgeNight);
    auto& card = ui::makePanel(rt, "Card", "PopupPanel", {0, 0, 0}, cardSize, ui::kPaper, &root, ui::kPopupLayer + 1);
    NightTint::set(card, engine::Color::white(), kCardNight);
    auto& heading = ui::makeText(rt, "Title", title, {0, cardSize.y / 2 - design::kSpaceXL, -0.01f},
                                 design::kTextHeading, ui::kInk, &card, ui::kPopupLayer + 3);
    heading.getComponent<engine::TextRenderer>()->bold = true;
    heading.getComponent<engine::TextRenderer>()->maxWidth = cardSize.x - 2 * design::kSpaceM;
    Flux::addToTree(root);  // the veil, the title and the camera background follow night mode
    return card;
}

engine::GameObject& cardButton(engine::GameObject& card, const std::string& name, const std::string& label,
                               int row, int rowCount) {
    float columnHeight = rowCount * kButtonHeight + (rowCount - 1) * kButtonGap;
    float y = columnHeight / 2 - kButtonHeight / 2 - row * (kButtonHeight + kButtonGap) - 0.35f;
    auto& b = ui::makeButton(card.runtime(), name, label, "ButtonWide", {0, y, -0.02f}, {3.4f, kButtonHeight}, &card,
                             ui::kPopupLayer + 2);
    // The first button is the popup's main action, in the journey's colour.
    if (row == 0) ui::filledButton(b, Constants::dotColor[size_t(design::kJourneyWorld)]);
    else ui::surfaceButton(b);
    // Buttons that close their popup must sit directly under the popup root.
    if (name == "KillParent" || name == "ShowAd") b.setParent(card.parent(), true);
    return b;
}

}  // namespace popups
