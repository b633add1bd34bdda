#pragma once
#include "engine/component.h"

// A pulse: from nothing the object grows to `destinationScaleForward` (each
// frame closing the elapsed-seconds fraction of the way, so growth takes one
// second whatever the speed), then shrinks to `destinationScaleBackward` in
// 1 / `speed` seconds; with `loop` it grows again, otherwise its tick stops.
class ZoomInOut : public engine::Component {
public:
    float destinationScaleForward = 1;
    float destinationScaleBackward = 1;
    float speed = 1;
    bool loop = false;
    double timer = 0;
    bool shrinkDown = false;

    void Start() override;
    void Update() override;
};
