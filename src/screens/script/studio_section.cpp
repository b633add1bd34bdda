// The `studio` section of a scripted-session dump: the stored style pair and
// the style in force on every screen; on "DotStudio" also the page in view,
// `selectDotShapeIndex` and the highlighted tiles; on a board screen the look
// of each path piece (sprite, its tint, and the colour of its connectors).
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "progress/pref.h"
#include "puzzle/board/dot_style.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/dot_studio/dot_studio_manager.h"

namespace {

nlohmann::json colour(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

nlohmann::json pieceLooks(engine::Runtime& rt) {
    nlohmann::json pieces = nlohmann::json::array();
    for (engine::GameObject* piece : rt.findAllWithTag("Player")) {
        const auto* sr = piece->getComponent<engine::SpriteRenderer>();
        const engine::GameObject* connector = piece->findChild("LeftConnector");
        const auto* bar = connector ? connector->getComponent<engine::SpriteRenderer>() : nullptr;
        pieces.push_back({{"name", piece->name},
                          {"sprite", sr && sr->sprite ? sr->sprite->name : ""},
                          {"tint", sr ? colour(sr->color) : nlohmann::json()},
                          {"connector", bar ? colour(bar->color) : nlohmann::json()}});
    }
    return pieces;
}

engine::ScriptSectionRegistration studio("studio", [](engine::Runtime& rt) -> nlohmann::json {
    engine::SettingsStore& store = rt.settings();
    std::optional<int> style = dot_style::activeStyle(store);
    nlohmann::json out = {
        {"storedShapeIndex", store.getInt(Pref::DOT_STUDIO_SELECTED_SHAPE_INDEX, 0)},
        {"activated", store.getInt(Pref::IS_DOT_STUDIO_ACTIVATED, 0)},
        {"style", style ? nlohmann::json(*style) : nlohmann::json()},
    };
    engine::GameObject* go = rt.find("DotStudioManager");
    if (auto* manager = go ? go->getComponent<DotStudioManager>() : nullptr) {
        out["page"] = manager->currentScreen;
        out["selectDotShapeIndex"] = manager->selectDotShapeIndex;
        nlohmann::json highlighted = nlohmann::json::array();
        for (engine::GameObject* tile : rt.findAllWithTag(Tags::DOT_SHAPE))
            if (const engine::GameObject* mark = tile->findChild("Select"); mark && mark->activeSelf())
                highlighted.push_back(DotStudioManager::indexFromTileName(tile->name));
        out["highlighted"] = highlighted;
    }
    if (Scene::CURRENT_SCENE != Scene::DOT_STUDIO) out["pieces"] = pieceLooks(rt);
    return out;
});

}  // namespace
