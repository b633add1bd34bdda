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
    if (const char* name = connectorName(connectorIndex))
        if (engine::GameObject* child = gameObject().findChild(name)) child->setActive(true);
}

void PlayerTileInformation::Awake() {
    auto* own = getComponent<engine::SpriteRenderer>();
    if (!own) return;
    // The piece takes the colour of the level's world.
    SaveLevelInformation* progress = SaveLevelInformation::find();
    own->color = dot_style::worldColor(progress ? progress->worldNum : 0);
    engine::Color pieceColor = own->color;
    auto& store = runtime().settings();
    if (store.getInt(Pref::IS_DOT_STUDIO_ACTIVATED, 0) != 0) {
        int style = store.getInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, 0);
        if (engine::SpriteRef shape = dot_style::studioShape(style)) own->sprite = shape;
        pieceColor = dot_style::studioColor(style);
        own->color = engine::Color::white();
    }
    for (int code = 0; code < 4; ++code)
        if (engine::GameObject* c = gameObject().findChild(connectorName(code)))
            if (auto* sr = c->getComponent<engine::SpriteRenderer>()) sr->color = pieceColor;
    if (engine::GameObject* anim = gameObject().findChild("Anim"))
        if (auto* sr = anim->getComponent<engine::SpriteRenderer>()) sr->color = pieceColor.withAlpha(0.5f);
}
