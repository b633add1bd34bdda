// What happens once the path covers every open cell, and the step to the
// next level.
#include "analytics/attribution/kochava_integration.h"
#include "analytics/level_stats/level_stats.h"
#include "engine/errors.h"
#include "progress/save_level_information.h"
#include "progress/stored_ranges.h"
#include "puzzle/board/board_generator.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/provider.h"
#include "scene/scene.h"

void BrainOfGame::WonLogic() { startCoroutine(completionRoutine()); }

// Entered through CheckWin, whose cut flag lets a board get here once. The screen name is copied,
// so the chosen branch does not depend on later changes to the current scene.
engine::Routine BrainOfGame::completionRoutine() {
    co_await engine::EndOfFrame{};
    const std::string screen = Scene::CURRENT_SCENE;
    if (screen == Scene::GAMEPLAY) {
        if (auto* source = audio()) source->playOneShot(winSound);
        playerWonGame = true;
        isInputEnabled = false;
        SaveLevelInformation* store = progress();
        store->LevelCompleted();
        auto& prefs = runtime().settings();
        int session = saturatingIncrement(prefs.getInt("session", 0));
        prefs.setInt("session", session);
        if (KochavaIntegration::instance) KochavaIntegration::instance->OnSessionReached(session);
        // Both numbers are stored from 0 and reported from 1: level 5 of world 1 has levelNumber 5
        // + 160 = 165 and is sent as 166 with world "2".
        if (LevelStats::instance) LevelStats::instance->UpdateLevelPlayed(levelNumber + 1, std::to_string(worldNum + 1));
        // 159 is the last index of a world's 160 levels.
        const engine::Template* popup =
            store->levelNum == 159 ? &Provider::getTemplate("WorldCompleted") : nextLevelTemplate;
        if (!popup) throw engine::NullReferenceException();
        runtime().instantiateAt(*popup, transform().position(), transform().rotationZ());
    } else if (screen == Scene::INTERACTIVE_TUTURIAL) {
        playerWonGame = true;
        if (auto* b = builder()) b->generatePopup();
    } else if (screen == Scene::DOT_INFINITY) {
        if (auto* source = audio()) source->playOneShot(winSound);
        playerWonGame = true;
        isInputEnabled = false;
        // The next board is stored before the pause, because the reloaded screen takes its size
        // and blocked cells from the store. The solved board stays up meanwhile, since it works
        // from its own copies.
        progress()->saveRandomLevel();
        co_await engine::WaitForSeconds{kEndlessSolvedSeconds};
        Scene::loadLevel(Scene::DOT_INFINITY);
    }
}

// The store has to advance before the scene loads, as the new board reads its level from there.
void BrainOfGame::LoadNextLevel() {
    progress()->loadNextLevel();
    ++levelCompletedThisSession;
    Scene::loadLevel(Scene::GAMEPLAY);
}
