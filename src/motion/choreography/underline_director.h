#pragma once
#include "corvane/corvane_behaviour.h"
#include "motion/choreography/i_director.h"

class UnderlineController;

// Widens or collapses the underline through the UnderlineController on the
// same object. Its routines end one frame after starting the size tween.
class UnderlineDirector : public Corvane::CorvaneBehaviour, public IDirector {
public:
    UnderlineController* underlineController = nullptr;

    void Awake() override;
    engine::Routine _startDirection(bool instantUpdate) override;
    engine::Routine _endDirection(bool instantUpdate) override;
    void endDirectionInstantly() override;

private:
    UnderlineController& controller();
};
