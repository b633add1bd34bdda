// The templates of the disc demo: one disc (plate, four pies, touch area),
// the board object, the tutorial with its two prepared discs, the download
// prompt and the card of a solved board.
#include <array>
#include <string>

#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/flow/disc_completion_card.h"
#include "discdemo/flow/gameplay_manager.h"
#include "discdemo/flow/random_rotator_spindra.h"
#include "discdemo/flow/spindra_demo_tutorial.h"
#include "engine/runtime.h"
#include "scene/provider.h"
#include "scene/tags.h"
#include "screens/spindra_demo/disc_palette.h"
#include "screens/spindra_demo/tap_hint.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using namespace design;

constexpr float kDiscUnits = 1.28f;  // a disc's diameter at scale 1
// Pies are drawn over the plate; the tutorial's ring takes one order less and lies beneath both.
constexpr int kPlateOrder = 4;
constexpr int kPieOrder = 5;

engine::SpriteRenderer& sprite(GameObject& go, const char* name, engine::Vec2 size, int order) {
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::find(name);
    sr->size = size;
    sr->sortingOrder = order;
    return *sr;
}

// The demo screen hands this template to its GridCreator, and the tutorial copies it for its two
// discs, so a change here shows in both places.
engine::TemplateRegistration disc("Disc", [](GameObject& root) {
    root.tag = Tags::DISC;
    sprite(root, "DiscPlate", {kDiscUnits, kDiscUnits}, kPlateOrder);
    root.addComponent<NightTint>(disc_palette::kPlateDay, disc_palette::kPlateNight);
    // Half the diameter, so the touch area ends exactly at the plate's rim.
    root.addComponent<engine::CircleCollider2D>()->radius = kDiscUnits / 2;
    for (int k = 0; k < DiscManager::DIRECTIONS; ++k) {
        // A pie's sprite is as large as the whole disc, so turning it about the shared centre is
        // enough to place it. Pie 1 turns by -90 degrees and faces right, pie 3 by -270 and faces
        // left.
        GameObject& pie = root.runtime().createObject("Pie:" + std::to_string(k), &root);
        // Pie k faces direction k (clockwise from the top).
        pie.transform().localEulerAngles.z = -90.f * float(k);
        sprite(pie, "DiscPie0", {kDiscUnits, kDiscUnits}, kPieOrder);
    }
    root.addComponent<DiscManager>();
});

// Has no picture of its own: it only carries the Brain that the GridCreator receives as its
// brainTemplate.
engine::TemplateRegistration board("DiscBoard", [](GameObject& root) {
    root.tag = "Brain";
    root.addComponent<Brain>();
});

// A disc prepared for the tutorial: coloured, turned and filled, so it paints
// itself when created.
GameObject& preparedDisc(GameObject& parent, const char* name, Vec3 at, std::array<int, 4> colors, int rotation,
                         bool tappable) {
    GameObject& go = parent.runtime().instantiate(Provider::getTemplate("Disc"), &parent);
    go.name = name;
    go.transform().localPosition = at;
    // Positive angles turn counter-clockwise, against the order in which the pies are numbered.
    // With rotation 1, pie 0 moves from the top to the left.
    go.transform().localEulerAngles.z = 90.f * float(rotation);
    auto* d = go.getComponent<DiscManager>();
    d->pieColor = colors;
    // The same number of quarter turns goes into the transform and into both fields, so the
    // picture and the manager's state agree.
    d->initialRotaion = d->actualRotaion = rotation;
    d->UpdatePieIndex();
    d->discFilled = true;
    // Taps reach a disc through its collider, so removing it fixes the disc in place for the
    // player.
    if (!tappable) go.removeComponent(go.getComponent<engine::CircleCollider2D>());
    return go;
}

GameObject& text(GameObject& parent, const char* name, const char* content, float y, float size) {
    GameObject& t = ui::makeText(parent.runtime(), name, content, {0, y, 0}, size, kInk, &parent);
    // Limits the line width so that whole sentences wrap inside the view.
    t.getComponent<engine::TextRenderer>()->maxWidth = 5.4f;
    return t;
}

engine::TemplateRegistration tutorial(GameplayManager::TUTORIAL_TEMPLATE, [](GameObject& root) {
    auto* steps = root.addComponent<SpindraDemoTutorial>();
    steps->textUp = &text(root, "TextUp", "Tap the disc on the left to turn it.", 2.2f, kTextBody);
    // The left disc shows orange to its left; two quarter turns bring it
    // round to the right, where the fixed right disc shows orange too.
    GameObject& left = preparedDisc(root, "Disc Left", {-0.8f, 0.2f, 0}, {0, 3, 1, 2}, 1, true);
    // The ring is 1.28 × 1.45 = 1.856 wide and shows about 0.29 around the disc. Its right edge
    // lies at x = 0.128, just short of the right disc, which begins at 0.16; a larger factor would
    // soon make them overlap.
    GameObject& hint = ui::makePanel(root.runtime(), "TapHint", "StartRing", {-0.8f, 0.2f, 0.01f},
                                     {kDiscUnits * 1.45f, kDiscUnits * 1.45f}, disc_palette::kButtonBackground, &root,
                                     kPlateOrder - 1);
    hint.addComponent<TapHint>()->tutorial = &root;
    (void)left;
    // Colour 0, orange, sits on pie 1, which faces right before turning. Two quarter turns bring
    // it to the left, towards the other disc.
    preparedDisc(root, "Disc Right", {0.8f, 0.2f, 0}, {2, 0, 1, 3}, 2, false);
    steps->textDown = &text(root, "TextDown", "Bring the orange colors of both discs together.", -1.5f, kTextBody);
    // Shares its object name with "Keep playing" on the download prompt, so anything that looks
    // for that name meets both buttons.
    GameObject& play = ui::makeButton(root.runtime(), GameplayManager::CONTINUE_SPINDRA, "Play", "Button",
                                      {0, -2.8f, 0}, kButton, &root);
    ui::filledButton(play, disc_palette::kButtonBackground);
    // The button starts hidden; playBtn gives the tutorial component the reference it needs to
    // switch it on.
    play.setActive(false);
    steps->playBtn = &play;
    // Called last, when all the children are attached, so that the tree passed on is complete.
    Flux::addToTree(root);
});

engine::TemplateRegistration download(GameplayManager::DOWNLOAD_TEMPLATE, [](GameObject& root) {
    engine::Runtime& rt = root.runtime();
    GameObject& icon = ui::makePanel(rt, "SpindraIcon", "DiscIcon", {0, 1.9f, 0}, {1.8f, 1.8f}, engine::Color::white(),
                                     &root, ui::kScreenLayer + 3);
    icon.addComponent<RandomRotatorSpindra>();
    GameObject& title = text(root, "Title", "Enjoying the discs?", 0.55f, kTextHeading);
    title.getComponent<engine::TextRenderer>()->bold = true;
    text(root, "Body", "Spindra has many more boards to turn and match. Get the full game, or keep playing here.",
         -0.3f, kTextBody);
    GameObject& get = ui::makeButton(rt, GameplayManager::OPEN_SPINDRA, "Get Spindra", "ButtonWide", {0, -1.6f, 0},
                                     kWideButton, &root);
    ui::filledButton(get, disc_palette::kButtonBackground);
    // One button height plus kSpaceM below the button above, which leaves a gap of exactly kSpaceM
    // whatever the height is.
    GameObject& more = ui::makeButton(rt, GameplayManager::CONTINUE_SPINDRA, "Keep playing", "ButtonWide",
                                      {0, -1.6f - kWideButton.y - kSpaceM, 0}, kWideButton, &root);
    ui::surfaceButton(more);
    Flux::addToTree(root);
});

engine::TemplateRegistration completion(GameplayManager::COMPLETION_TEMPLATE, [](GameObject& root) {
    engine::Runtime& rt = root.runtime();
    const int layer = ui::kPopupLayer;
    // The card takes the popup layer itself, the stars one above and the texts two above, so the
    // panel never covers its contents.
    GameObject& card = ui::makePanel(rt, "Card", "Panel", {0, 0, -1}, {4.2f, 2.6f}, kSurface, &root, layer);
    NightTint::set(card, kSurface, kSurfaceNight);
    auto* view = card.addComponent<DiscCompletionCard>();
    GameObject& title = ui::makeText(rt, "Title", "Solved!", {0, 0.8f, 0}, kTextHeading, kInk, &card, layer + 2);
    title.getComponent<engine::TextRenderer>()->bold = true;
    NightTint::set(title, kInk, kInkOnDark);
    view->title = &title;
    for (int i = 0; i < 3; ++i) {
        // Gives x = -0.95, 0 and 0.95. Stars 0.8 wide then stand 0.15 apart, and the row ends at
        // 1.35, well inside the card's half width of 2.1.
        const float x = (float(i) - 1) * 0.95f;
        const float y = i == 1 ? 0.05f : -0.05f;  // the middle star a little higher
        // Every star starts in the missed colour; the card component keeps the pointers, so earned
        // ones can be recoloured later.
        view->stars[i] = &ui::makePanel(rt, "Star" + std::to_string(i + 1), "Star", {x, y, 0}, {0.8f, 0.8f},
                                        view->missedColor, &card, layer + 1);
    }
    // Created empty, because the text depends on the finished board; the component reaches it
    // through its moves field.
    GameObject& moves = ui::makeText(rt, "Moves", "", {0, -0.8f, 0}, kTextBody, kInk, &card, layer + 2);
    NightTint::set(moves, kInk, kInkOnDark);
    view->moves = &moves;
});

}  // namespace
