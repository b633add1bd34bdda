#pragma once
#include "engine/runtime.h"

namespace ui {

// Shows that a button is being held: while the primary pointer is down on
// the object it is drawn slightly smaller and darker, and it springs back as
// soon as the pointer leaves it or is released.
class PressFeedback : public engine::Component {
public:
    float pressedScale = 0.92f;
    float pressedShade = 0.85f;

    void Awake() override;
    void Update() override;
    bool pressed() const { return pressed_; }

private:
    void setPressed(bool p);
    bool pressed_ = false;
    engine::Vec3 restScale{1, 1, 1};
    engine::Color restColor;
};

}  // namespace ui
