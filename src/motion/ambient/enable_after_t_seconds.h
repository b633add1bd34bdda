#pragma once
#include "engine/component.h"

// Holds back the slide of its object: switches the SlideInOut's tick off when
// the object is created and on again after `enableAfter` seconds. The slide
// still measures its progress from when it was set up, so a late item covers
// much of its way in its first step.
class EnableAfterTSeconds : public engine::Component {
public:
    float enableAfter = 0;

    EnableAfterTSeconds() = default;
    explicit EnableAfterTSeconds(float seconds) : enableAfter(seconds) {}

    void Awake() override;
    void EnableScript();
};
