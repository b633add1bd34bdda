#pragma once
#include "engine/component.h"
#include "engine/math.h"

// Blinks the text of its object: the frame durations add up in `timer`, and
// when the timer rounds (halves to even) to 1, that is on the first frame past
// half a second, the text flips between `fontColor` and fully transparent.
class TextBlinker : public engine::Component {
public:
    bool trigger = false;
    engine::Color fontColor = engine::Color::black();
    float timer = 0;

    void Update() override;
};
