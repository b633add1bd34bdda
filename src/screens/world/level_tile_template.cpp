// One level tile of "World": tag "Level", the level record with its lock,
// the number label and the lock mark "Block".
#include "engine/runtime.h"
#include "screens/selection/level_tile_info.h"
#include "screens/selection/level_tile_pulse.h"
#include "screens/ui/ui_kit.h"

namespace {
constexpr engine::Vec2 kTileSize{0.75f, 0.75f};

engine::TemplateRegistration levelTile("LevelTile", [](engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    root.tag = "Level";
    auto* sr = root.addComponent<engine::SpriteRenderer>();
    sr->sprite = ui::spriteOrNull("Tile");
    sr->size = kTileSize;
    sr->color = ui::kAccent;
    sr->sortingOrder = ui::kScreenLayer + 1;
    root.addComponent<engine::BoxCollider2D>()->size = kTileSize;
    root.addComponent<LevelTileInfo>();
    root.addComponent<LevelTilePulse>();
    ui::makeText(rt, "LevelNumber", "", {0, 0, -0.01f}, 0.32f, ui::kPaper, &root, ui::kScreenLayer + 3);
    auto& block = ui::makePanel(rt, "Block", "Lock", {0, 0, -0.02f}, kTileSize, {0.55f, 0.57f, 0.6f, 1}, &root,
                                ui::kScreenLayer + 2);
    block.setActive(false);
});
}  // namespace
