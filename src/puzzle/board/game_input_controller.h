#pragma once
#include "engine/runtime.h"

class BrainOfGame;

// Turns the primary pointer into board touches: every frame with the pointer
// held, the tile or piece under it goes to the board controller; every frame
// without, the controller hears that no touch is in progress (which also
// drives its win check). Creating it places the start piece.
class GameInputController : public engine::Component {
public:
    BrainOfGame* brain = nullptr;

    void Awake() override;
    void Update() override;
};
