// One level tile of "World": tag "Level", the level record with its lock,
// the number label, the lock mark "Block" and the completion mark (a star
// "Done", or the bulb "HintMark" for a level solved only with the hint).
#include "engine/runtime.h"
#include "motion/ambient/zoom_in_out.h"
#include "screens/selection/level_tile_info.h"
#include "screens/ui/ui_kit.h"
#include "screens/world/level_tile_look.h"
#include "theme/design.h"

namespace {
constexpr engine::Vec2 kTileSize{0.75f, 0.75f};

engine::TemplateRegistration levelTile("LevelTile", [](engine::GameObject& root) {
    engine::Runtime& rt = root.runtime();
    root.tag = "Level";
    auto* sr = root.addComponent<engine::SpriteRenderer>();
    sr->sprite = ui::spriteOrNull("Quad");
    sr->size = kTileSize;
    sr->color = ui::kAccent;
    sr->sortingOrder = ui::kScreenLayer + 1;
    root.addComponent<engine::BoxCollider2D>()->size = kTileSize;
    root.addComponent<LevelTileInfo>();
    // Pops in from nothing; the next level to play keeps pulsing (loop).
    auto* pulse = root.addComponent<ZoomInOut>();
    pulse->destinationScaleForward = 1.12f;
    pulse->destinationScaleBackward = 1;
    pulse->speed = 4;
    auto& number = ui::makeText(rt, "LevelNumber", "", {0, 0, -0.01f}, design::kTextBody, ui::kPaper, &root,
                                ui::kScreenLayer + 3);
    number.getComponent<engine::TextRenderer>()->bold = true;
    // A small lock at the bottom-right corner of a locked tile, whose number
    // stays in sight (muted), so the player sees how far the world goes.
    auto& block = ui::makePanel(rt, "Block", "Lock", {0.25f, -0.25f, -0.02f}, {0.2f, 0.2f}, ui::kMuted, &root,
                                ui::kScreenLayer + 4);
    block.setActive(false);
    // A small star at the top-right corner of a completed level.
    auto& done = ui::makePanel(rt, "Done", "Star", {0.3f, 0.3f, -0.02f}, {0.26f, 0.26f}, ui::kPaper, &root,
                               ui::kScreenLayer + 4);
    done.setActive(false);
    // In the star's place, a small bulb on a level solved only with the hint.
    auto& hinted = ui::makePanel(rt, "HintMark", "Solver", {0.3f, 0.3f, -0.02f}, {0.28f, 0.28f}, ui::kPaper, &root,
                                 ui::kScreenLayer + 4);
    hinted.setActive(false);
    root.addComponent<LevelTileLook>();
});
}  // namespace
