#pragma once
#include "engine/runtime.h"

class BrainOfGame;

// Turns the primary pointer into board touches: every frame with the pointer
// held, the tile or piece under it goes to the board controller; every frame
// without, the controller hears that no touch is in progress (which also
// drives its win check). A pointer that moved since the last frame first
// feeds, in order, every cell its straight move passed over, so a fast flick
// goes through the same rules as a slow drag. Creating it places the start
// piece.
class GameInputController : public engine::Component {
public:
    BrainOfGame* brain = nullptr;

    void Awake() override;
    void Update() override;

private:
    // Forwards the cells passed between last frame's point and `to`, without
    // the cells under either end (last frame's was forwarded then, this
    // frame's is forwarded by the point query).
    void feedCrossedCells(engine::Vec3 to);
    bool wasHeld_ = false;
    engine::Vec3 lastPoint_;
};
