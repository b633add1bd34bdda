#pragma once
#include "engine/component.h"

// Pops a level tile in from nothing and, on the next level to play, keeps it
// pulsing: grows for one second to `destinationScaleForward`, shrinks in
// 1 / `speed` seconds to `destinationScaleBackward`, and again while `loop`.
class LevelTilePulse : public engine::Component {
public:
    float destinationScaleForward = 1.12f;
    float destinationScaleBackward = 1;
    float speed = 4;
    bool loop = false;
    double timer = 0;
    bool shrinkDown = false;

    void Start() override;
    void Update() override;
};
