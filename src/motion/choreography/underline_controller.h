#pragma once
#include "corvane/corvane_behaviour.h"

// Drives the size of the bottom bar's underline (its rectangle size, in
// screen pixels): shown it is underlineWidthScaleFactor of the screen width
// by underlineHeight, hidden it is (0, 0).
class UnderlineController : public Corvane::CorvaneBehaviour {
public:
    static constexpr float UNDERLINE_SCALE_SPEED = 0.1f;  // seconds
    float underlineHeight = 10;
    float underlineWidthScaleFactor = 0.8f;

    // The target width follows the screen width at the moment of the call.
    void showUnderline(bool instantUpdate);
    void hideUnderline(bool instantUpdate);
    void hideUnderlineInstanty();
};
