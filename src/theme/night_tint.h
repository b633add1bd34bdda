#pragma once
#include "engine/math.h"
#include "theme/night_aware.h"

// Gives the object's sprite (or, when it has none, its text) one colour by
// day and another at night: cards, bars, buttons and their captions, whose
// colours Flux leaves alone.
class NightTint : public NightAware {
public:
    engine::Color day;
    engine::Color night;

    NightTint(engine::Color dayColor, engine::Color nightColor) : day(dayColor), night(nightColor) {}
    void applyNight(bool nightMode) override;

    // Adds (or retunes) the tint of `go` and applies it at once.
    static NightTint& set(engine::GameObject& go, engine::Color dayColor, engine::Color nightColor);
};
