/*
 * Keeps a cell's look and links: Awake paints it open, SetTileAsBlocked repaints it, and
 * InitializeNeighbours hands it to the board's graph.
 */
#include "engine/errors.h"
#include "puzzle/board/tile_info.h"

#include "progress/pref.h"
#include "puzzle/board/board_layout_receiver.h"

void TileInfo::Awake() {
    if (auto* sr = getComponent<engine::SpriteRenderer>()) {
        sr->sprite = tileGFX[0];
        sr->color = kOpenColor;
    }
}

void TileInfo::InitializeNeighbours(int top, int bottom, int left, int right) {
    neighbours = {top, bottom, left, right};
    Board = runtime().find("Board");
    if (!Board) throw engine::NullReferenceException();
    if (auto* brain = Board->getComponent<BoardLayoutReceiver>()) brain->FillGraph(*this);
}

// The flag is set before the renderer check, so a tile without a sprite still counts as blocked.
void TileInfo::SetTileAsBlocked() {
    isBlock = true;
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (!sr) return;
    bool stars = runtime().settings().getInt(Pref::IS_STAR_ENABLED, 0) == 1;
    sr->sprite = stars ? star : tileGFX[1];
    sr->color = kBlockedColor;
}

// Pass a real cell, since -1 would match an empty slot. With neighbours {2, 12, 6, 8}, 12 gives 0
// and 8 gives 2.
int TileInfo::IsCurrentTileNeighbour(int other) const {
    if (other == neighbours[0]) return 1;
    if (other == neighbours[1]) return 0;
    if (other == neighbours[2]) return 3;
    if (other == neighbours[3]) return 2;
    return -1;
}
