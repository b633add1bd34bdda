#pragma once
#include "engine/component.h"

// On a volume button: shows "VolumeOff" while both switches are off, else
// "VolumeOn", when its screen is entered.
class VolumeManager : public engine::Component {
public:
    void Start() override;
};
