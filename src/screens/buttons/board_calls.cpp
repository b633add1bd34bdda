// The dispatch's calls into the board: solver, next level, level-end event,
// ad counters and the tutorial step.
#include "engine/errors.h"
#include "engine/runtime.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "screens/buttons/game_calls.h"
#include "screens/buttons/level_end_events.h"

namespace game_calls {

namespace {
BrainOfGame& board() {
    BrainOfGame* brain = BrainOfGame::find();
    if (!brain) throw engine::NullReferenceException();
    return *brain;
}
}  // namespace

void startSolver(engine::Runtime&) { board().DisplayPath(100); }

void nextLevel(engine::Runtime&) { board().LoadNextLevel(); }

void sendLevelEnd(engine::Runtime& rt, const std::string& method) {
    int seconds = int(float(rt.time()) - BrainOfGame::levelStartTime);
    LevelEndEvents::record(BrainOfGame::levelNumber, seconds, method);
}

void postponeAds(engine::Runtime&) {
    BrainOfGame::levelCompletedThisSession = 0;
    BrainOfGame::adAfterNLevel += 2;
}

void advanceTutorial() { ++BoardGenerator::tutorialLevel; }

}  // namespace game_calls
