/*
 * Awake looks up the three child directors, Start launches the entrance, and both routines await
 * the groups one after another. A missing group throws only when its turn comes, so the groups
 * before it have already run.
 */
#include "motion/choreography/main_menu_screen_director.h"

#include "motion/choreography/director_lookup.h"

void MainMenuScreenDirector::Awake() {
    topBarDirector = directorOf(topBarGo);
    gameModeContainerDirector = directorOf(gameModeContainerGo);
    bottomBarDirector = directorOf(bottomBarGo);
}

void MainMenuScreenDirector::Start() { startCoroutine(_startDirection(false)); }

// The children are always called without instantUpdate.
engine::Routine MainMenuScreenDirector::_startDirection(bool) {
    co_await required(topBarDirector)._startDirection(false);
    co_await required(gameModeContainerDirector)._startDirection(false);
    co_await required(bottomBarDirector)._startDirection(false);
}

// Leaves in the same order as it enters, not in reverse.
engine::Routine MainMenuScreenDirector::_endDirection(bool) {
    co_await required(topBarDirector)._endDirection(false);
    co_await required(gameModeContainerDirector)._endDirection(false);
    co_await required(bottomBarDirector)._endDirection(false);
}

// Hides all three within this call, with no routine to wait for.
void MainMenuScreenDirector::endDirectionInstantly() {
    required(topBarDirector).endDirectionInstantly();
    required(gameModeContainerDirector).endDirectionInstantly();
    required(bottomBarDirector).endDirectionInstantly();
}
