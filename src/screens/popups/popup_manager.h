#pragma once
#include "engine/component.h"

// On every popup: when created it moves to (0, 0, -2) and closes every other
// popup of another name; at its first tick it fills in what depends on the
// stored state (the audio popup's captions).
class PopupManager : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    bool firstTickDone_ = false;
};
