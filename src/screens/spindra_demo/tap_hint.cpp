/*
 * Derives a ring's scale and opacity from one sine wave, and switches the object off once the
 * tutorial is gone or its counter reaches 2.
 */
#include "screens/spindra_demo/tap_hint.h"

#include <cmath>

#include "discdemo/flow/spindra_demo_tutorial.h"

void TapHint::Update() {
    engine::GameObject* t = tutorial.get();
    auto* steps = t ? t->getComponent<SpindraDemoTutorial>() : nullptr;
    if (!steps || steps->counter >= 2) {
        gameObject().setActive(false);
        return;
    }
    // The sine is shifted into 0 to 1, so with the default swell the scale runs from 1 to 1.08
    // while alpha runs from 0.55 to 1.
    const float wave = 0.5f + 0.5f * std::sin(float(runtime().time()) * 6.2831853f / period);
    const float s = 1 + swell * wave;
    transform().localScale = {s, s, 1};
    if (auto* sprite = getComponent<engine::SpriteRenderer>()) sprite->color.a = 0.55f + 0.45f * wave;
}
