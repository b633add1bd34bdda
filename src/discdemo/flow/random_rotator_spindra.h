#pragma once
#include "engine/runtime.h"

// A decorative disc icon that gives itself a quarter turn at once and then
// every rotationIntervalInterval seconds, both values drawn when its screen
// is entered. A short interval may start a turn before the last one ends.
class RandomRotatorSpindra : public engine::Component {
public:
    float rotationIntervalInterval = 1;
    float rotationSpeed = 4;

    void Start() override;

private:
    void turn();
};
