/*
 * Turns a held pointer into TouchTile calls on the board controller. Awake finds the controller
 * and places the start piece; Update then feeds the cells crossed since the last frame, followed
 * by the object under the pointer. The previous point and held state link one frame to the next.
 */
#include "engine/errors.h"
#include "puzzle/board/game_input_controller.h"

#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/drag_trail.h"

namespace {
bool touchable(const engine::GameObject* obj) { return obj && (obj->tag == "Tile" || obj->tag == "Player"); }
}  // namespace

void GameInputController::Awake() {
    engine::GameObject* board = runtime().find("Board");
    brain = board ? board->getComponent<BrainOfGame>() : nullptr;
    if (!brain) throw engine::NullReferenceException();
    brain->PlacePlayerOnStartingPosition();
}

void GameInputController::Update() {
    if (!brain) return;
    auto& rt = runtime();
    if (rt.input().pointerHeld()) {
        engine::Vec3 p = rt.camera().screenToWorld(rt.input().pointerPosition());
        p.z = 0;
        // The first frame of a press has no earlier point, so the gap since the last release is
        // not filled in.
        if (wasHeld_ && (p.x != lastPoint_.x || p.y != lastPoint_.y)) feedCrossedCells(p);
        wasHeld_ = true;
        lastPoint_ = p;
        engine::PointHit hit = rt.pointQuery({p.x, p.y, 0});
        if (hit && touchable(hit.object)) brain->TouchTile(*hit.object);
    } else {
        wasHeld_ = false;
        brain->TileTouchRemoved();
    }
}

void GameInputController::feedCrossedCells(engine::Vec3 to) {
    const BoardGenerator* board = brain->getComponent<BoardGenerator>();
    if (!board) return;
    std::vector<int> crossed = drag_trail::cellsCrossed(*brain, *board, lastPoint_, to);
    auto under = [&](engine::Vec3 q) {
        // A segment of zero length is sampled once, giving the cell at that point.
        std::vector<int> at = drag_trail::cellsCrossed(*brain, *board, q, q);
        return at.empty() ? -1 : at.front();
    };
    size_t first = 0, end = crossed.size();
    // The start cell was under the pointer last frame and Update touches the end cell itself, so
    // both are dropped: of 3, 4, 5 only 4 is fed. A move within one cell feeds nothing.
    if (end > 0 && crossed.front() == under(lastPoint_)) ++first;
    if (end > first && crossed.back() == under(to)) --end;
    for (size_t i = first; i < end; ++i) {
        // The cell's touchable object now: an earlier cell of this move may
        // have cut the path back and shown its tile again.
        const int k = crossed[i];
        engine::GameObject* tile = board->tempTiles[size_t(k)];
        engine::GameObject* obj = tile && tile->activeInHierarchy() ? tile : brain->pieceAt(k);
        if (touchable(obj)) brain->TouchTile(*obj);
    }
}
