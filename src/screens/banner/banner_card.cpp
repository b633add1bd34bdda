/*
 * Builds the card that Banner later fills: a panel with a collider, an edge behind it, and named
 * children for the icon, the texts and the call to action. The texts start empty; the Banner
 * component finds these children by the same Name constants and writes into them. The icons for
 * all kinds are handed over here, so that fill only has to choose one.
 */
#include "screens/banner/banner_card.h"

#include "scene/object_names.h"
#include "scene/tags.h"
#include "screens/banner/banner.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

namespace banner {

namespace {
constexpr engine::Color kCardNight{0.19f, 0.19f, 0.21f, 1};
constexpr engine::Color kEdgeDay{0.8f, 0.81f, 0.84f, 1};
constexpr engine::Color kEdgeNight{0.5f, 0.5f, 0.53f, 1};
constexpr engine::Color kMutedNight{0.7f, 0.71f, 0.74f, 1};
constexpr float kTextLeft = -1.2f;
// From the text's left edge to the card's right edge, less a margin: 2.5 + 1.2 = 3.7, minus
// kSpaceM.
constexpr float kTextWidth = kSize.x / 2 - kTextLeft - design::kSpaceM;

engine::TextRenderer& text(engine::GameObject& card, const std::string& name, engine::Vec3 at, float size,
                           int layer) {
    auto& go = ui::makeText(card.runtime(), name, "", at, size, ui::kInk, &card, layer);
    auto* tr = go.getComponent<engine::TextRenderer>();
    tr->alignment = engine::TextAlign::Left;
    return *tr;
}
}  // namespace

engine::GameObject& makeBanner(engine::Runtime& rt, engine::GameObject* parent, engine::Vec3 at, int layer) {
    // The root is the card: its panel and its collider take the tap.
    engine::GameObject& card = ui::makePanel(rt, "Banner", "PopupPanel", at, kSize, ui::kPaper, parent, layer + 1);
    card.tag = Tags::BANNER;
    card.addComponent<engine::BoxCollider2D>()->size = kSize;
    NightTint::set(card, engine::Color::white(), kCardNight);
    // The edge is 0.06 larger in width and height, so 0.03 shows on each side; its layer is one
    // below the card's.
    auto& edge = ui::makePanel(rt, "BannerEdge", "PopupPanel", {0, 0, 0.01f}, {kSize.x + 0.06f, kSize.y + 0.06f},
                               kEdgeDay, &card, layer);
    NightTint::set(edge, kEdgeDay, kEdgeNight);

    ui::makePanel(rt, Name::BANNER_ICON, "", {-1.85f, 0.05f, -0.01f}, {1.12f, 1.12f}, engine::Color::white(), &card,
                  layer + 2);
    auto& header = text(card, Name::BANNER_HEADER_TEXT, {kTextLeft, 0.64f, -0.01f}, 0.19f, layer + 3);
    NightTint::set(*card.findChild(Name::BANNER_HEADER_TEXT), ui::kMuted, kMutedNight);
    (void)header;
    auto& title = text(card, Name::BANNER_TITLE, {kTextLeft, 0.3f, -0.01f}, 0.3f, layer + 3);
    title.bold = true;
    auto& description = text(card, Name::BANNER_DESCRIPTION, {kTextLeft, -0.14f, -0.01f}, 0.2f, layer + 3);
    // The only text here with a width limit, which keeps a long description within the card.
    description.maxWidth = kTextWidth;
    Flux::addTo(*card.findChild(Name::BANNER_TITLE));
    Flux::addTo(*card.findChild(Name::BANNER_DESCRIPTION));

    // The call to action looks like a button but is part of the card: the
    // card itself takes the tap, so no child carries a collider.
    const engine::Color fill = Constants::dotColor[size_t(design::kJourneyWorld)];
    ui::makePanel(rt, Name::BANNER_CTA, "ButtonWide", {1.72f, -0.6f, -0.01f}, {1.3f, 0.5f}, fill, &card, layer + 2);
    // Shares the button's position but lies one layer higher, so the caption is drawn over the
    // fill.
    auto& cta = ui::makeText(rt, Name::BANNER_CTA_TEXT, "", {1.72f, -0.6f, -0.02f}, 0.22f, design::inkOn(fill), &card,
                             layer + 3);
    cta.getComponent<engine::TextRenderer>()->bold = true;
    // The caption sits on the fixed fill, so it keeps its colour at night.
    NightTint::set(cta, design::inkOn(fill), design::inkOn(fill));

    // Added after the named children, which Banner looks up in Awake and again in its first
    // Update. The icons set below are not read before that Update.
    auto* banner = card.addComponent<Banner>();
    auto sprite = [](const char* name) { return engine::SpriteLibrary::find(name); };
    banner->rateIcon = sprite("BannerIconRate");
    banner->shareIcon = sprite("BannerIconShare");
    banner->facebookIcon = sprite("BannerIconFacebook");
    banner->twitterIcon = sprite("BannerIconTwitter");
    banner->youtubeIcon = sprite("BannerIconYoutube");
    banner->feedbackIcon = sprite("BannerIconFeedback");
    banner->happinessIcon = sprite("BannerIconHappiness");
    // Same order as Banner::appPackageNames, because fill uses one index for both; swapping two
    // entries would show an app with another's icon.
    banner->appIcons = {sprite("AppIconSpindra"), sprite("AppIconHexloom"), sprite("AppIconLumiflow")};
    return card;
}

}  // namespace banner
