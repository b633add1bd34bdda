/*
 * Turns an icon over and over at a pace drawn once at random, so that several icons on a screen do
 * not move in step.
 */
#include "discdemo/flow/random_rotator_spindra.h"

#include "motion/utility_class.h"

void RandomRotatorSpindra::Start() {
    engine::Random& random = runtime().random();
    rotationIntervalInterval = random.range(0.5f, 3.f);
    rotationSpeed = random.range(2.f, 7.f);
    turn();
    // The interval is also the first delay, because the direct call above has already made the
    // first turn.
    invokeRepeating([this] { turn(); }, rotationIntervalInterval, rotationIntervalInterval, "turn");
}

void RandomRotatorSpindra::turn() { startCoroutine(UtilityClass::Rotate(&gameObject(), 1, rotationSpeed)); }
