/*
 * The repeating check and RotateSquare both lead to startSpin, which draws speed and direction and
 * sets canRotate; Update turns the object until the turn is full, then clears the flag.
 */
#include "motion/ambient/random_rotator.h"

#include "engine/runtime.h"

void RandomRotator::Start() {
    if (!isSquare) invokeRepeating([this] { CheckForRotation(); }, 0, randomDuration, "CheckForRotation");
}

void RandomRotator::CheckForRotation() {
    if (canRotate) return;
    if (runtime().random().range(0, rotationProbabity) == 5) startSpin();
}

void RandomRotator::RotateSquare() { startSpin(); }

void RandomRotator::startSpin() {
    engine::Random& random = runtime().random();
    rotationSpeed = random.range(minRotationSpeed, maxRotationSpeed);
    sign = random.range(0, 11) % 2 == 1 ? -1 : 1;
    timer = runtime().time();
    canRotate = true;
}

void RandomRotator::Update() {
    if (!canRotate) return;
    zAngle = engine::clamp01(float(runtime().time() - timer) * rotationSpeed) * 360;
    transform().setRotationZ(zAngle * float(sign));
    // Exact comparison is enough: the clamp yields exactly 1 at the end, and 1 * 360 is 360.
    if (zAngle == 360) canRotate = false;
}
