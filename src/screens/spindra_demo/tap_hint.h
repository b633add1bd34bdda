#pragma once
#include "engine/runtime.h"

// A ring that breathes round the tutorial's tappable disc until the
// tutorial has counted its two taps, then goes away.
class TapHint : public engine::Component {
public:
    engine::ObjectRef tutorial;  // the object with SpindraDemoTutorial
    float period = 1.2f;         // seconds per breath
    float swell = 0.08f;         // extra scale at the widest

    void Update() override;
};
