#pragma once
#include <string>

namespace engine { class Runtime; }

// The few steps of the dispatch that belong to the board, the tutorial,
// night mode and analytics, gathered in one place so the dispatch table reads
// as a table.
namespace game_calls {

// Starts the solution display of the board named "Board".
void startSolver(engine::Runtime& rt);
// One piece of the player's path back.
void undoLastPiece(engine::Runtime& rt);
// The board's next-level step.
void nextLevel(engine::Runtime& rt);
// Restarts the board in place: the same journey level, the same endless
// board with its streak count, the same tutorial step.
void restartBoard(engine::Runtime& rt);
// The level-end event for the level on the board, with the whole seconds
// since it started and the end method ("Exit", "Restart").
void sendLevelEnd(engine::Runtime& rt, const std::string& method);
// The ad dialog was answered: restart the session's completed-level count
// and widen the ad interval.
void postponeAds(engine::Runtime& rt);
// Moves the tutorial on to its next board.
void advanceTutorial();
// Enters the tutorial screen for its current board, from the tutorial or
// from elsewhere; the back key then leaves for the screen before the tutorial.
void enterTutorialStep();
// Puts the tutorial back on its first board.
void restartTutorial();
// Night-mode components of the screen apply the stored state again.
void reapplyFlux(engine::Runtime& rt);

}  // namespace game_calls
