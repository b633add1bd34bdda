// Path steps that come from the keyboard or the undo button rather than the
// pointer. Each is handed to TouchTile as the touch a finger would make, so
// the same rules apply: a blocked or missing cell, a cell not next to the
// head, disabled input or the solver at work all leave the path alone.
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"

engine::GameObject* BrainOfGame::touchableAt(int cell) const {
    if (cell < 0 || cell >= totalTiles) return nullptr;
    if (const BoardGenerator* b = builder())
        if (size_t(cell) < b->tempTiles.size())
            if (engine::GameObject* tile = b->tempTiles[size_t(cell)]; tile && tile->activeInHierarchy()) return tile;
    return pieceAt(cell);
}

void BrainOfGame::touchAs(engine::GameObject& obj, int forwardOfPress) {
    // The step is a press of its own: the count of the pointer's press (if
    // any) is kept for it.
    const int pointerCount = touchCounter;
    touchCounter = forwardOfPress - 1;
    TouchTile(obj);
    touchCounter = pointerCount;
}

void BrainOfGame::StepFromHead(int neighbourSlot) {
    if (playerCells.empty() || neighbourSlot < 0 || neighbourSlot > 3) return;
    const int head = playerCells.back();
    if (size_t(head) >= neighbourArray.size()) return;
    // Blocked and outside neighbours read -1: there is nothing to touch.
    if (engine::GameObject* obj = touchableAt(neighbourArray[size_t(head)][size_t(neighbourSlot)])) touchAs(*obj, 2);
}

void BrainOfGame::UndoLastPiece() {
    if (playerCells.size() < 2) return;
    if (engine::GameObject* previous = pieceAt(playerCells[playerCells.size() - 2])) touchAs(*previous, 2);
}

void BrainOfGame::ClearToStart(bool joinLastTakeBack) {
    if (playerCells.size() < 2) return;
    joinTakeBack_ = joinLastTakeBack;
    if (engine::GameObject* start = pieceAt(playerCells.front())) touchAs(*start, 1);
    joinTakeBack_ = false;
}
