#pragma once
#include "engine/component.h"

// The completion label of a world tile: levels done out of 160 ("12/160").
class PercentageManager : public engine::Component {
public:
    void Awake() override;
};
