/*
 * Tints one tile's sprite for day or night, leaving it alone when the sprite renderer or TileInfo
 * is missing.
 */
#include "puzzle/board/cell_look.h"

#include "engine/render.h"
#include "engine/object.h"
#include "puzzle/board/tile_info.h"
#include "theme/board_palette.h"

void CellLook::applyNight(bool nightMode) {
    auto* sr = getComponent<engine::SpriteRenderer>();
    auto* info = getComponent<TileInfo>();
    if (!sr || !info) return;
    if (!info->isBlock) sr->color = board_palette::openCell(nightMode);
    else if (info->star && sr->sprite == info->star) sr->color = nightMode ? design::kBlockedEdge : design::kBlockedCell;
    else sr->color = engine::Color::white();
}
