#pragma once
#include "engine/component.h"

// Now and then one full turn of its object. Unless `isSquare`, it checks every
// `randomDuration` seconds and starts a spin when a draw from
// 0 .. rotationProbabity - 1 gives 5 (one chance in 6 by default, never with 5
// or less). The board builder spins its squares through RotateSquare. A spin
// turns from 0 to 360 degrees (either way) in 1 / rotationSpeed seconds.
class RandomRotator : public engine::Component {
public:
    float randomDuration = 0;
    float minRotationSpeed = 0, maxRotationSpeed = 0;
    bool isSquare = false;
    int rotationProbabity = 6;

    float rotationSpeed = 0;
    double timer = 0;
    float zAngle = 0;
    bool canRotate = false;
    int sign = 1;

    void Start() override;
    void Update() override;
    void CheckForRotation();
    void RotateSquare();

private:
    void startSpin();
};
