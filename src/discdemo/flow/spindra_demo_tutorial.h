#pragma once
#include "engine/runtime.h"

// The demo's two-tap tutorial, inside the "SpindraTutorial" template with its
// prepared discs: the first two disc taps turn the tapped disc; the second
// brings the orange pies together, changes the texts, shows the play control
// and hands touches back to the controller (GameplayManager), which turns
// discs from the third tap on.
class SpindraDemoTutorial : public engine::Component {
public:
    engine::ObjectRef playBtn;
    int counter = 0;
    engine::ObjectRef textUp;
    engine::ObjectRef textDown;

    static inline const char* const DONE_TEXT_UP = "Wonderful!\nSee how the orange color on both the\ndisc is matched now.";
    static inline const char* const DONE_TEXT_DOWN = "Come lets play Spindra";

    void Update() override;
    // A tap (or a focus-ring press) on that object: the tutorial's step
    // when it is the tappable disc.
    void tap(engine::GameObject& target);
};
