/*
 * Builds the backdrop, card, title and buttons that popups are assembled from. frame calls shell
 * for the tag, PopupManager and veil, then adds the card with its edge and title; bottomSheet
 * works out a height and position, lets frame build with them, and adjusts the result. sheetButton
 * and cardButton come last, because they place themselves on the finished card. The child names
 * "Blur", "Card", "CardEdge" and "Title" tie the steps together: bottomSheet and PopupManager find
 * the parts by them, so a rename has to be made on both sides.
 */
#include "screens/popups/popup_frame.h"

#include "scene/tags.h"
#include "screens/popups/main_action.h"
#include "screens/popups/popup_manager.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

namespace popups {

namespace {
constexpr float kButtonHeight = 0.8f;
constexpr float kButtonGap = design::kSpaceM;
// Width of the rim that shows on each side of a card. The edge panel is larger by twice this, so a
// 5 x 4.6 card gets an edge of 5.06 x 4.66.
constexpr float kEdge = 0.03f;
constexpr engine::Color kCardEdgeDay{0.8f, 0.81f, 0.84f, 1};
constexpr engine::Color kCardEdgeNight{0.5f, 0.5f, 0.53f, 1};
constexpr engine::Color kCardNight{0.19f, 0.19f, 0.21f, 1};
}  // namespace

engine::GameObject& shell(engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    root.tag = Tags::POPUP;
    root.addComponent<PopupManager>();
    // Big enough to cover any window shape around the play area.
    // The veil takes the background's colour (Flux), so the screen below
    // shows only faintly through it.
    auto& blur = ui::makePanel(rt, "Blur", "Blur", {0, 0, 0.5f}, {40, 40}, engine::Color::white(), &root, ui::kPopupLayer);
    // The collider has the veil's full size, so taps beside the card land on it too.
    blur.addComponent<engine::BoxCollider2D>()->size = {40, 40};
    return blur;
}

// The edge is a child of the panel here, so it moves with the card, and RatedCardFit finds it
// there. It draws at `layer` and the panel at `layer + 1`, so content on the card needs a higher
// order still.
engine::GameObject& card(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec3 at,
                         int layer) {
    engine::Runtime& rt = parent.runtime();
    const engine::Vec2 edgeSize{size.x + 2 * kEdge, size.y + 2 * kEdge};
    auto& c = ui::makePanel(rt, name, "PopupPanel", at, size, ui::kPaper, &parent, layer + 1);
    NightTint::set(c, engine::Color::white(), kCardNight);
    auto& edge = ui::makePanel(rt, "CardEdge", "PopupPanel", {0, 0, 0.01f}, edgeSize, kCardEdgeDay, &c, layer);
    NightTint::set(edge, kCardEdgeDay, kCardEdgeNight);
    return c;
}

engine::GameObject& frame(engine::GameObject& root, const std::string& title, engine::Vec2 cardSize, float cardY) {
    engine::Runtime& rt = root.runtime();
    shell(root);
    const engine::Vec2 edgeSize{cardSize.x + 2 * kEdge, cardSize.y + 2 * kEdge};
    // Unlike in card(), the edge is a sibling of the card under the root. Whatever moves or
    // resizes the card has to treat the edge separately, as bottomSheet and
    // PopupManager::shortenCard do.
    auto& edge = ui::makePanel(rt, "CardEdge", "PopupPanel", {0, cardY, 0.01f}, edgeSize, kCardEdgeDay, &root,
                               ui::kPopupLayer + 1);
    NightTint::set(edge, kCardEdgeDay, kCardEdgeNight);
    auto& card = ui::makePanel(rt, "Card", "PopupPanel", {0, cardY, 0}, cardSize, ui::kPaper, &root, ui::kPopupLayer + 1);
    NightTint::set(card, engine::Color::white(), kCardNight);
    auto& heading = ui::makeText(rt, "Title", title, {0, cardSize.y / 2 - design::kSpaceXL, -0.01f},
                                 design::kTextHeading, ui::kInk, &card, ui::kPopupLayer + 3);
    heading.getComponent<engine::TextRenderer>()->bold = true;
    // Limits the title to the card's width less a margin on both sides.
    heading.getComponent<engine::TextRenderer>()->maxWidth = cardSize.x - 2 * design::kSpaceM;
    Flux::addToTree(root);  // the veil, the title and the camera background follow night mode
    return card;
}

namespace {
// Bottom sheets: padding inside the card, the sheet's width and its gap to
// the view's bottom edge (small enough that the sheet covers the board's
// hint button whole rather than leaving a sliver of it below).
constexpr float kSheetPad = design::kSpaceM;
constexpr float kSheetWidth = 5.0f;
constexpr float kSheetButtonWidth = kSheetWidth - 2 * design::kSpaceL;
constexpr float kSheetBottomGap = design::kSpaceXS;

// Adds up the sheet from top to bottom: padding, title, space, band, button rows with gaps between
// them, padding. Two rows without a band take 1.6 for the buttons plus one gap. `rows` should be
// at least 1, since zero rows would subtract a gap.
float sheetHeight(int rows, float band) {
    return 2 * kSheetPad + design::kTextHeading + design::kSpaceM + band + rows * kButtonHeight +
           (rows - 1) * kButtonGap;
}
}  // namespace

// Takes off the same padding, title and space that sheetHeight puts above the band; change the two
// together or the rows no longer end at the bottom padding.
float sheetBandTop(const engine::GameObject& card) {
    return card.transform().rectSize.y / 2 - kSheetPad - design::kTextHeading - design::kSpaceM;
}

engine::GameObject& bottomSheet(engine::GameObject& root, const std::string& title, int buttonRows, float bandHeight) {
    engine::Runtime& rt = root.runtime();
    const float height = sheetHeight(buttonRows, bandHeight);
    // The card's centre lies half its height above the gap at the view's bottom. Subtracting the
    // root's y turns that view position into the offset from the root that frame expects.
    const float y = ui::viewBottom(rt) + kSheetBottomGap + height / 2 - root.transform().position().y;
    engine::GameObject& card = frame(root, title, {kSheetWidth, height}, y);
    if (engine::GameObject* veil = root.findChild("Blur"))
        if (auto* sr = veil->getComponent<engine::SpriteRenderer>()) sr->sprite = engine::SpriteLibrary::find("SheetBlur");
    // frame sets the title by its own spacing; here it moves to the line that sheetHeight
    // reserved, its top one padding below the card's top.
    card.findChild("Title")->transform().localPosition.y = height / 2 - kSheetPad - design::kTextHeading / 2;
    ui::ViewEdgeAnchor::pin(card, ui::ViewEdgeAnchor::Edge::Bottom);
    // As a sibling, the edge would stay behind when the view's bottom moves if only the card were
    // pinned.
    if (engine::GameObject* edge = root.findChild("CardEdge")) ui::ViewEdgeAnchor::pin(*edge, ui::ViewEdgeAnchor::Edge::Bottom);
    return card;
}

engine::GameObject& sheetButton(engine::GameObject& card, const std::string& name, const std::string& label, int row,
                                int column, int columns, float bandHeight) {
    // `bandHeight` must be the value given to bottomSheet. Then the last row ends exactly one
    // padding above the card's bottom.
    const float y = sheetBandTop(card) - bandHeight - kButtonHeight / 2 - float(row) * (kButtonHeight + kButtonGap);
    // The columns share the width left after the gaps, so `columns` must be at least 1. One column
    // fills the full button width; with two, the centres lie at minus and plus half of (width +
    // gap).
    const float width = (kSheetButtonWidth - float(columns - 1) * kButtonGap) / float(columns);
    const float x = -kSheetButtonWidth / 2 + width / 2 + float(column) * (width + kButtonGap);
    auto& b = ui::makeButton(card.runtime(), name, label, "ButtonWide", {x, y, -0.02f}, {width, kButtonHeight}, &card,
                             ui::kPopupLayer + 2);
    if (row == 0 && column == 0) {
        ui::filledButton(b, Constants::dotColor[size_t(design::kJourneyWorld)]);
        b.addComponent<MainAction>();
    } else {
        ui::surfaceButton(b);
    }
    return b;
}

engine::GameObject& cardButton(engine::GameObject& card, const std::string& name, const std::string& label,
                               int row, int rowCount) {
    float columnHeight = rowCount * kButtonHeight + (rowCount - 1) * kButtonGap;
    // Centres the column of buttons 0.35 below the card's centre, leaving more room for the title.
    // A single button sits at -0.35; of two, the first is at 0.05 plus half a gap and the second
    // at -0.75 minus half a gap. `rowCount` must be the same for all buttons of a card, or their
    // rows do not line up.
    float y = columnHeight / 2 - kButtonHeight / 2 - row * (kButtonHeight + kButtonGap) - 0.35f;
    auto& b = ui::makeButton(card.runtime(), name, label, "ButtonWide", {0, y, -0.02f}, {3.4f, kButtonHeight}, &card,
                             ui::kPopupLayer + 2);
    // The first button is the popup's main action, in the journey's colour.
    if (row == 0) {
        ui::filledButton(b, Constants::dotColor[size_t(design::kJourneyWorld)]);
        b.addComponent<MainAction>();
    } else {
        ui::surfaceButton(b);
    }
    // Buttons that close their popup must sit directly under the popup root.
    if (name == "KillParent" || name == "ShowAd") b.setParent(card.parent(), true);
    return b;
}

}  // namespace popups
