#pragma once
#include "corvane/corvane_behaviour.h"
#include "motion/choreography/i_director.h"

// Brings the underline and the bottom button bar in together: the underline
// starts widening and, in the same step, the buttons start popping in; the
// routine ends when the button bar's does.
class BottomBarDirector : public Corvane::CorvaneBehaviour, public IDirector {
public:
    engine::GameObject* underlineGo = nullptr;
    engine::GameObject* bottomBtnBarGo = nullptr;
    IDirector* underlineDirector = nullptr;
    IDirector* bottomBtnBarDirector = nullptr;

    BottomBarDirector() = default;
    BottomBarDirector(engine::GameObject* underline, engine::GameObject* buttonBar)
        : underlineGo(underline), bottomBtnBarGo(buttonBar) {}

    void Awake() override;
    engine::Routine _startDirection(bool instantUpdate) override;
    engine::Routine _endDirection(bool instantUpdate) override;
    void endDirectionInstantly() override;
};
