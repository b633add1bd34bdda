/*
 * Awake resolves the two child directors once, and the other methods forward to both through
 * required, which throws when one is missing.
 */
#include "motion/choreography/bottom_bar_director.h"

#include "motion/choreography/director_lookup.h"

void BottomBarDirector::Awake() {
    underlineDirector = directorOf(underlineGo);
    bottomBtnBarDirector = directorOf(bottomBtnBarGo);
}

// The children are always called without instantUpdate.
engine::Routine BottomBarDirector::_startDirection(bool) {
    // Started on its own instead of awaited, so the buttons do not wait for the underline; the
    // button bar alone decides when this routine ends.
    startCoroutine(required(underlineDirector)._startDirection(false));
    co_await required(bottomBtnBarDirector)._startDirection(false);
}

engine::Routine BottomBarDirector::_endDirection(bool) {
    startCoroutine(required(underlineDirector)._endDirection(false));
    co_await required(bottomBtnBarDirector)._endDirection(false);
}

void BottomBarDirector::endDirectionInstantly() {
    required(underlineDirector).endDirectionInstantly();
    required(bottomBtnBarDirector).endDirectionInstantly();
}
