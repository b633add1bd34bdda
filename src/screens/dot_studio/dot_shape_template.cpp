// The template of one style tile of the dot studio, tagged "DotShape": the
// style's shape on a rounded card, and the hidden "Select" frame shown round
// the chosen one. DotShapeGridCreator names each copy and gives it its shape.
#include "engine/runtime.h"
#include "scene/tags.h"
#include "screens/dot_studio/dot_shape_grid_creator.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

// The studio's accent: the colour of its page dot in view, clipped to 1.
constexpr engine::Color kStudioAccent{1, 0.4117647f, 0, 1};

engine::SpriteRenderer& sprite(engine::GameObject& go, const char* name, float size, int order) {
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = engine::SpriteLibrary::find(name);
    sr->size = {size, size};
    sr->sortingOrder = order;
    return *sr;
}

engine::TemplateRegistration dotShape("DotShape", [](engine::GameObject& root) {
    using Tile = DotShapeGridCreator;
    root.tag = Tags::DOT_SHAPE;
    root.transform().localScale = {Tile::kTileScale, Tile::kTileScale, Tile::kTileScale};
    sprite(root, "DotShape_00", Tile::kShapeSize, 4);
    root.addComponent<engine::BoxCollider2D>()->size = {Tile::kCardSize, Tile::kCardSize};

    engine::GameObject& card = root.runtime().createObject("Card", &root);
    sprite(card, "Quad", Tile::kCardSize, 2);
    NightTint::set(card, design::kSurface, design::kSurfaceNight);

    engine::GameObject& select = root.runtime().createObject("Select", &root);
    sprite(select, "SelectFrame", Tile::kCardSize + 0.16f, 3).color = kStudioAccent;
    select.setActive(false);
});

}  // namespace
