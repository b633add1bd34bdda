#pragma once
#include "engine/component.h"

// A component whose look depends on night mode beyond what Flux itself does
// (surfaces, board pieces). It is applied when its object is entered and
// again whenever Flux re-applies the stored state, so a toggle reaches it.
class NightAware : public engine::Component {
public:
    void Start() override;
    virtual void applyNight(bool nightMode) = 0;
};
