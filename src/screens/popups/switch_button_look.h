#pragma once
#include <string>

#include "engine/component.h"
#include "engine/math.h"

// Shows an on/off switch button's state at a glance: filled in the accent
// colour with a contrasting caption while the stored switch (a float key,
// default 1, on from 0.5) is on; only an accent outline with an accent
// caption while it is off. It follows the stored value every frame, so a tap
// that toggles it shows at once; the caption's words are left to others.
class SwitchButtonLook : public engine::Component {
public:
    std::string key;
    engine::Color accent{0, 0, 0, 1};

    void Update() override;
    bool shownOn() const { return shownOn_; }

    static constexpr const char* kFilledSprite = "ButtonWide";
    static constexpr const char* kOutlineSprite = "ButtonWideOutline";

private:
    bool shownOn_ = true;
};
