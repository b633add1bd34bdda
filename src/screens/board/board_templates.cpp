// The templates the board screens create from: a board tile, a path piece
// and the gameplay input object (touch and keys).
#include "engine/runtime.h"
#include "puzzle/board/board_sizes.h"
#include "puzzle/board/cell_look.h"
#include "puzzle/board/game_input_controller.h"
#include "puzzle/board/player_tile_information.h"
#include "puzzle/board/player_touch_effect.h"
#include "puzzle/board/tile_info.h"
#include "motion/ambient/random_rotator.h"
#include "screens/board/board_key_input.h"

namespace {

// Sizes here are for a piece at scale 1, with one cell as the unit.
constexpr float kUnits = board_sizes::kSpriteUnits;
// Centre-to-centre distance of neighbouring cells at scale 1: tile + gap.
constexpr float kPitch = kUnits * 1.7f;
constexpr float kConnectorWidth = kUnits * 0.34f;

// The order decides what covers what: cell 0, touch ring 1, connectors 2, dot 3.
engine::SpriteRenderer& sprite(engine::GameObject& go, const char* name, engine::Vec2 size, int order) {
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::find(name);
    sr->size = size;
    sr->sortingOrder = order;
    return *sr;
}

// The bar is one pitch long and the callers put its middle half a pitch out, so it runs from this
// piece's centre (0) to the neighbour's (kPitch). Changing only the offset or only the length
// would leave a gap or an overshoot.
void connector(engine::GameObject& piece, const char* name, engine::Vec3 offset, bool vertical) {
    engine::GameObject& c = piece.runtime().createObject(name, &piece);
    c.transform().localPosition = offset;
    engine::Vec2 size = vertical ? engine::Vec2{kConnectorWidth, kPitch} : engine::Vec2{kPitch, kConnectorWidth};
    // Order 2 keeps the inner end of the bar hidden behind the dot, which draws at 3.
    sprite(c, vertical ? "ConnectorV" : "ConnectorH", size, 2);
    // A new piece shows no links; each bar stays hidden until it is activated.
    c.setActive(false);
}

// The board screen's builder fetches this template by the name "Tile", so the two strings must
// match.
engine::TemplateRegistration tile("Tile", [](engine::GameObject& root) {
    root.tag = "Tile";
    sprite(root, "Cell", {kUnits, kUnits}, 0);
    root.addComponent<engine::BoxCollider2D>()->size = {kUnits, kUnits};
    auto* info = root.addComponent<TileInfo>();
    // Index 0 is the plain cell and index 1 the blocked one, so the order matters to whoever picks
    // by index.
    info->tileGFX = {engine::SpriteLibrary::find("Cell"), engine::SpriteLibrary::find("BlockedSquare")};
    info->star = engine::SpriteLibrary::find("Star");
    root.addComponent<CellLook>();
    // The builder spins blocked squares now and then, one full turn each.
    auto* spin = root.addComponent<RandomRotator>();
    spin->isSquare = true;
    spin->minRotationSpeed = 0.7f;
    spin->maxRotationSpeed = 1.1f;
});

engine::TemplateRegistration player("Player", [](engine::GameObject& root) {
    root.tag = "Player";
    sprite(root, "PathDot", {kUnits, kUnits}, 3);
    // The circle just touches the sides of the dot's square. Centres lie 1.7 units apart, so
    // neighbouring circles keep 0.7 of a unit between them and cannot both be hit by one point.
    root.addComponent<engine::CircleCollider2D>()->radius = kUnits / 2;
    connector(root, "DownConnector", {0, -kPitch / 2, 0}, true);
    connector(root, "UpConnector", {0, kPitch / 2, 0}, true);
    connector(root, "RightConnector", {kPitch / 2, 0, 0}, false);
    connector(root, "LeftConnector", {-kPitch / 2, 0, 0}, false);
    engine::GameObject& anim = root.runtime().createObject("Anim", &root);
    anim.transform().localScale = {0.7f, 0.7f, 1};
    sprite(anim, "DotRing", {kUnits, kUnits}, 1);
    anim.addComponent<PlayerTouchEffect>();
    anim.setActive(false);
    root.addComponent<PlayerTileInformation>();
});

// Touch and keys share one object, so both begin when the Generator creates it.
engine::TemplateRegistration gameInput("GameInputManager", [](engine::GameObject& root) {
    root.addComponent<GameInputController>();
    root.addComponent<BoardKeyInput>();
});

}  // namespace
