#pragma once
#include "engine/component.h"

// The main menu lays itself out for the visible area when it is built. When
// the window changes shape, this rebuilds the menu once the size has held
// still for a moment (not on every frame of a drag), so nothing is left
// outside the view. A rebuild is a re-layout, not a visit: the history and
// its log line stay as they are.
class ReflowOnResize : public engine::Component {
public:
    static constexpr float kSettleSeconds = 0.25f;

    void Start() override;
    void Update() override;

private:
    float builtWidth_ = 0, builtHeight_ = 0;
    float seenWidth_ = 0, seenHeight_ = 0;
    double seenSince_ = 0;
};
