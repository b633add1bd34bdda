/*
 * Dresses one path piece. applyLook puts back the plain dot and the world colour, lays a studio
 * style over them if one is given, then passes the resulting colour to the connectors and the
 * pulse. Awake runs it with the style in force, and it can be called again to switch looks.
 * Connector codes become child names in one function, shared by showing and colouring, so the
 * names cannot drift apart.
 */
#include "puzzle/board/player_tile_information.h"

#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "puzzle/board/dot_style.h"

const char* PlayerTileInformation::connectorName(int connectorIndex) {
    switch (connectorIndex) {
        case 0: return "DownConnector";
        case 1: return "UpConnector";
        case 2: return "RightConnector";
        case 3: return "LeftConnector";
        default: return nullptr;
    }
}

void PlayerTileInformation::EnableChild(int connectorIndex) {
    // A code outside 0 to 3 has no name, so the call does nothing; the same holds when the child
    // is not found.
    if (const char* name = connectorName(connectorIndex))
        if (engine::GameObject* child = gameObject().findChild(name)) child->setActive(true);
}

void PlayerTileInformation::Awake() { applyLook(dot_style::activeStyle(runtime().settings())); }

void PlayerTileInformation::applyLook(std::optional<int> style) {
    auto* own = getComponent<engine::SpriteRenderer>();
    if (!own) return;
    // Kept from the first call, before a style's shape replaces it; without it a later call with
    // no style could not bring the plain dot back.
    if (!plainSprite_) plainSprite_ = own->sprite;
    // The piece takes the colour of the level's world.
    SaveLevelInformation* progress = SaveLevelInformation::find();
    own->sprite = plainSprite_;
    own->color = dot_style::worldColor(progress ? progress->worldNum : 0);
    engine::Color pieceColor = own->color;
    bool styled = false;
    if (style) {
        // When the style has no shape sprite, the plain dot stays but is still drawn white, while
        // connectors and pulse take the style's colour.
        if (engine::SpriteRef shape = dot_style::studioShape(*style)) own->sprite = shape;
        pieceColor = dot_style::studioColor(*style);
        own->color = engine::Color::white();
        styled = true;
    }
    for (int code = 0; code < 4; ++code)
        if (engine::GameObject* c = gameObject().findChild(connectorName(code)))
            if (auto* sr = c->getComponent<engine::SpriteRenderer>()) {
                sr->color = pieceColor;
                // A style's connectors carry a rim of their own colour darkened,
                // so white and pale styles still show on the white background.
                sr->sprite = engine::SpriteLibrary::find(connectorSprite(code, styled));
            }
    if (engine::GameObject* anim = gameObject().findChild("Anim"))
        if (auto* sr = anim->getComponent<engine::SpriteRenderer>()) sr->color = pieceColor.withAlpha(0.5f);
}

const char* PlayerTileInformation::connectorSprite(int connectorIndex, bool styled) {
    const bool vertical = connectorIndex == 0 || connectorIndex == 1;
    if (styled) return vertical ? "ConnectorVRim" : "ConnectorHRim";
    return vertical ? "ConnectorV" : "ConnectorH";
}
