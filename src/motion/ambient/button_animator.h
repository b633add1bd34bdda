#pragma once
#include <vector>

#include "engine/runtime.h"

// Staggered reveal by one routine: when the screen is entered every button of
// the list is switched off, then button i is switched on i x 0.1 s later.
// A button removed meanwhile is skipped; the list's owner decides the order.
class ButtonAnimator : public engine::Component {
public:
    std::vector<engine::ObjectRef> buttonList;

    void Start() override;

private:
    engine::Routine _animateButtons();
};
