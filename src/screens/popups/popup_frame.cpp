#include "screens/popups/popup_frame.h"

#include "screens/popups/popup_manager.h"
#include "screens/tags.h"
#include "screens/ui/ui_kit.h"

namespace popups {

namespace {
constexpr float kButtonHeight = 0.8f;
constexpr float kButtonGap = 0.25f;
}  // namespace

engine::GameObject& frame(engine::GameObject& root, const std::string& title, engine::Vec2 cardSize) {
    engine::Runtime& rt = root.runtime();
    root.tag = Tags::POPUP;
    root.addComponent<PopupManager>();
    // Big enough to cover any window shape around the play area.
    auto& blur = ui::makePanel(rt, "Blur", "", {0, 0, 0.5f}, {40, 40}, {0, 0, 0, 0.55f}, &root, ui::kPopupLayer);
    blur.addComponent<engine::BoxCollider2D>()->size = {40, 40};
    auto& card = ui::makePanel(rt, "Card", "PopupPanel", {0, 0, 0}, cardSize, ui::kPaper, &root, ui::kPopupLayer + 1);
    ui::makeText(rt, "Title", title, {0, cardSize.y / 2 - 0.6f, -0.01f}, 0.42f, ui::kInk, &card, ui::kPopupLayer + 3);
    return card;
}

engine::GameObject& cardButton(engine::GameObject& card, const std::string& name, const std::string& label,
                               int row, int rowCount) {
    float columnHeight = rowCount * kButtonHeight + (rowCount - 1) * kButtonGap;
    float y = columnHeight / 2 - kButtonHeight / 2 - row * (kButtonHeight + kButtonGap) - 0.35f;
    auto& b = ui::makeButton(card.runtime(), name, label, "ButtonWide", {0, y, -0.02f}, {3.4f, kButtonHeight}, &card,
                             ui::kPopupLayer + 2);
    // Buttons that close their popup must sit directly under the popup root.
    if (name == "KillParent" || name == "ShowAd") b.setParent(card.parent(), true);
    return b;
}

}  // namespace popups
