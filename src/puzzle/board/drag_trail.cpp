#include "puzzle/board/drag_trail.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"

namespace drag_trail {

namespace {

// The collider that a point query would find on cell k: the tile while it is
// shown, else the piece on it.
const engine::Collider2D* touchableOn(const BrainOfGame& brain, const BoardGenerator& board, int k) {
    engine::GameObject* tile = board.tempTiles[size_t(k)];
    engine::GameObject* target = tile && tile->activeInHierarchy() ? tile : nullptr;
    if (!target) target = brain.pieceAt(k);
    if (!target || !target->activeInHierarchy()) return nullptr;
    return target->getComponent<engine::Collider2D>();
}

}  // namespace

std::vector<int> cellsCrossed(const BrainOfGame& brain, const BoardGenerator& board, engine::Vec3 from,
                              engine::Vec3 to) {
    std::vector<int> cells;
    const int rows = board.noOfRows, columns = board.noOfColumns;
    if (rows <= 0 || columns <= 0 || board.tempTiles.size() != size_t(rows * columns)) return cells;
    const float pitch = board.tileSize.x + board.gapBetweenTiles;
    if (pitch <= 0) return cells;
    // Samples a quarter of a tile apart: no tile the segment runs across can
    // fall between two of them.
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const int samples = std::min(4096, int(std::ceil(length / (board.tileSize.x * 0.25f))) + 1);
    const engine::Transform& frame = board.transform();
    const engine::Vec2 origin = board.tileSpawnPosition;
    for (int i = 0; i < samples; ++i) {
        float t = samples == 1 ? 1.f : float(i) / float(samples - 1);
        engine::Vec3 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0};
        // The nearest cell centre, in the board's own frame.
        engine::Vec3 local = frame.inverseTransformPoint({p.x, p.y, frame.position().z});
        int column = int(std::lround((local.x - origin.x) / pitch));
        int row = int(std::lround((origin.y - local.y) / pitch));
        if (row < 0 || row >= rows || column < 0 || column >= columns) continue;
        int k = row * columns + column;
        if (!cells.empty() && cells.back() == k) continue;
        const engine::Collider2D* collider = touchableOn(brain, board, k);
        if (collider && collider->containsWorld(p)) cells.push_back(k);
    }
    return cells;
}

}  // namespace drag_trail
