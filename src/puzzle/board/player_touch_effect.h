#pragma once
#include "engine/runtime.h"

// The halo that grows once behind a newly placed piece and then vanishes.
class PlayerTouchEffect : public engine::Component {
public:
    engine::Vec3 destinationScale{1.9f, 1.9f, 1};
    float speed = 2.5f;
    engine::Vec3 scale;
    bool canAnim = false;
    float startTime = 0;

    void Awake() override;
    void Update() override;

    // Waits `delay` seconds, then starts the growth. Run as a routine of
    // another component (the board): it checks that the halo still exists.
    static engine::Routine StartAnim(engine::ObjectRef halo, float delay);
};
