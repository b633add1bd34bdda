#include "engine/errors.h"
#include "puzzle/board/game_input_controller.h"

#include "puzzle/board/brain_of_game.h"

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
        engine::PointHit hit = rt.pointQuery({p.x, p.y, 0});
        if (hit && (hit.tag() == "Tile" || hit.tag() == "Player")) brain->TouchTile(*hit.object);
    } else {
        brain->TileTouchRemoved();
    }
}
