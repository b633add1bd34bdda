/*
 * Awake fetches the controller and hides the underline, which then stays collapsed until
 * _startDirection; every use goes through controller(), which throws when the component is absent.
 */
#include "motion/choreography/underline_director.h"

#include "engine/errors.h"
#include "motion/choreography/underline_controller.h"

UnderlineController& UnderlineDirector::controller() {
    if (!underlineController) throw engine::NullReferenceException();
    return *underlineController;
}

void UnderlineDirector::Awake() {
    underlineController = getComponent<UnderlineController>();
    controller().hideUnderlineInstanty();
}

engine::Routine UnderlineDirector::_startDirection(bool instantUpdate) {
    controller().showUnderline(instantUpdate);
    // Waits one frame, not for the size tween, so a caller awaiting this routine goes on while the
    // bar is still widening.
    co_await engine::NextFrame{};
}

engine::Routine UnderlineDirector::_endDirection(bool instantUpdate) {
    controller().hideUnderline(instantUpdate);
    co_await engine::NextFrame{};
}

void UnderlineDirector::endDirectionInstantly() { controller().hideUnderlineInstanty(); }
