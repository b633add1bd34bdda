// The dispatch's calls into the board: solver, next level, restart, level-end
// event, ad counters and the tutorial step.
#include "analytics/events/analytics_tracker.h"
#include "engine/errors.h"
#include "engine/runtime.h"
#include "progress/endless/dot_infinity_counter.h"
#include "progress/save_level_information.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/scene.h"
#include "screens/buttons/game_calls.h"

namespace game_calls {

namespace {
BrainOfGame& board() {
    BrainOfGame* brain = BrainOfGame::find();
    if (!brain) throw engine::NullReferenceException();
    return *brain;
}
}  // namespace

void startSolver(engine::Runtime&) { board().DisplayPath(100); }

void undoLastPiece(engine::Runtime&) { board().UndoLastPiece(); }

void nextLevel(engine::Runtime&) { board().LoadNextLevel(); }

void restartBoard(engine::Runtime& rt) {
    if (rt.screenChangePending()) return;  // a second press before the board is rebuilt
    const std::string screen = Scene::CURRENT_SCENE;
    if (screen == Scene::INTERACTIVE_TUTURIAL) {
        enterTutorialStep();  // the same step again
        return;
    }
    if (screen == Scene::DOT_INFINITY) {
        // A solved board waits a moment for the next one, which is drawn
        // already: nothing to restart, and the win stays counted.
        if (BrainOfGame* board = BrainOfGame::find(); board && board->playerWonGame) return;
        // The same endless board: no new draw, and the streak counter, which
        // counts the boards given, stays on this one.
        sendLevelEnd(rt, "Restart");
        --DotInfinityCounter::counter;
        Scene::loadLevel(screen);
        return;
    }
    // The journey board. From anywhere else a restart may only lead to a
    // level the player has opened.
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (screen != Scene::GAMEPLAY && !(store && store->CanLevelBeLoaded(store->levelNum))) return;
    sendLevelEnd(rt, "Restart");
    Scene::loadLevel(Scene::GAMEPLAY);
}

void sendLevelEnd(engine::Runtime& rt, const std::string& method) {
    int seconds = AnalyticsTracker::wholeSeconds(BrainOfGame::levelStartTime, float(rt.time()));
    AnalyticsTracker::levelEnd(BrainOfGame::levelNumber, seconds, method);
}

void postponeAds(engine::Runtime&) {
    BrainOfGame::levelCompletedThisSession = 0;
    BrainOfGame::adAfterNLevel += 2;
}

void advanceTutorial() { ++BoardGenerator::tutorialLevel; }

void enterTutorialStep() {
    // Each step is the tutorial screen entered again; the back key keeps
    // returning to the screen the tutorial was entered from, not to the
    // tutorial itself.
    const bool onTutorial = Scene::CURRENT_SCENE == Scene::INTERACTIVE_TUTURIAL;
    const std::string before = onTutorial ? Scene::PENULTIMATE_SCENE : Scene::CURRENT_SCENE;
    Scene::loadLevel(Scene::INTERACTIVE_TUTURIAL);
    Scene::PENULTIMATE_SCENE = before;
}

void restartTutorial() { BoardGenerator::tutorialLevel = 0; }

}  // namespace game_calls
