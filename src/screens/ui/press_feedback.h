#pragma once
#include "engine/runtime.h"

namespace ui {

// Shows that a button is being held: while the primary pointer is down on
// the object it is drawn slightly smaller and darker, and it springs back as
// soon as the pointer leaves it or is released. Only a press that began
// while the button was there counts: a button that appears under a finger
// already down (a popup that press opened) stays as it is.
class PressFeedback : public engine::Component {
public:
    float pressedScale = 0.92f;
    float pressedShade = 0.85f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool pressed() const { return pressed_; }

private:
    void setPressed(bool p);
    bool pressed_ = false;
    bool sawPress_ = false;  // the press now down began while this button was there
    engine::Vec3 restScale{1, 1, 1};
    engine::Color restColor;
};

}  // namespace ui
