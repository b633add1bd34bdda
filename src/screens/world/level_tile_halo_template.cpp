// "LevelTileHalo": the glow that pulses behind the next level to play, in
// step with the tile's own pulse (both shrink at speed 4).
#include "engine/runtime.h"
#include "motion/ambient/zoom_in_out.h"
#include "screens/ui/ui_kit.h"

namespace {
engine::TemplateRegistration levelTileHalo("LevelTileHalo", [](engine::GameObject& root) {
    auto* sr = root.addComponent<engine::SpriteRenderer>();
    sr->sprite = ui::spriteOrNull("HaloSquare");
    sr->sortingOrder = ui::kScreenLayer;
    auto* pulse = root.addComponent<ZoomInOut>();
    pulse->speed = 4;
    pulse->loop = true;
});
}  // namespace
