// The `selection` section of a scripted-session dump: what the selection
// screens show, read from the tiles themselves. On "WorldSelect" each world
// tile's completion label, its count of levels solved by hand and whether
// its lock mark shows; on "World" the page in view and each level tile's
// lock mark and completion mark (the star, or the hint's bulb). Null on
// other screens.
#include <string>

#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/selection/camera_movement.h"

namespace {

bool childShown(const engine::GameObject& tile, const char* child) {
    const engine::GameObject* go = tile.findChild(child);
    return go && go->activeSelf();
}

std::string childText(const engine::GameObject& tile, const char* child) {
    const engine::GameObject* go = tile.findChild(child);
    const auto* text = go ? go->getComponent<engine::TextRenderer>() : nullptr;
    return text ? text->text : std::string();
}

nlohmann::json worldTiles(engine::Runtime& rt) {
    nlohmann::json worlds = nlohmann::json::array();
    for (engine::GameObject* tile : rt.findAllWithTag(Tags::WORLD))
        worlds.push_back({{"name", tile->name},
                          {"title", childText(*tile, "Name")},
                          {"percentage", childText(*tile, "Percentage")},
                          {"byHand", childShown(*tile, "ByHand") ? childText(*tile, "ByHand") : std::string()},
                          {"locked", childShown(*tile, "Lock")}});
    return worlds;
}

nlohmann::json levelTiles(engine::Runtime& rt) {
    nlohmann::json levels = nlohmann::json::array();
    for (engine::GameObject* tile : rt.findAllWithTag(Tags::LEVEL))
        levels.push_back({{"name", tile->name},
                          {"locked", childShown(*tile, "Block")},
                          {"star", childShown(*tile, "Done")},
                          {"hintMark", childShown(*tile, "HintMark")}});
    return levels;
}

engine::ScriptSectionRegistration selection("selection", [](engine::Runtime& rt) -> nlohmann::json {
    if (Scene::CURRENT_SCENE == Scene::WORLD_SELECT) return {{"worlds", worldTiles(rt)}};
    if (Scene::CURRENT_SCENE == Scene::LEVEL_SELECT) {
        engine::GameObject* cam = rt.find("Main Camera");
        auto* pager = cam ? cam->getComponent<CameraMovement>() : nullptr;
        return {{"page", pager ? pager->sceneIndex : -1}, {"levels", levelTiles(rt)}};
    }
    return nullptr;
});

}  // namespace
