// The dispatch's calls into the board: solver, next level, level-end event,
// ad counters and the tutorial step.
#include "engine/runtime.h"
#include "screens/buttons/game_calls.h"

namespace game_calls {

void startSolver(engine::Runtime&) { engine::Log::warning("Solver: no board on this screen"); }
void nextLevel(engine::Runtime&) { engine::Log::warning("NextLevel: no board on this screen"); }
void sendLevelEnd(engine::Runtime&, const std::string&) {}
void postponeAds(engine::Runtime&) {}
void advanceTutorial() {}

}  // namespace game_calls
