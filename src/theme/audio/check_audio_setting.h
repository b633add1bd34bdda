#pragma once
#include "engine/component.h"

// Sets its object's sound source to the combined "VolumeStatus" when created.
class CheckAudioSetting : public engine::Component {
public:
    void Awake() override;
    // The stored combined status (1 while either switch is on).
    static float storedVolumeStatus(engine::Runtime& rt);
};
