#pragma once
#include "engine/component.h"

// Fits the run's camera when created: at least `Height` world units visible
// above the centre and at least `Width` to each side.
class MatchCameraToFit : public engine::Component {
public:
    MatchCameraToFit(float orthoSize = 5, float height = 5, float width = 2.8125f)
        : orthoSize(orthoSize), Height(height), Width(width) {}

    float orthoSize;
    float Height;
    float Width;

    void Awake() override { fit(); }
    // Call again after changing the values.
    void fit();
};
