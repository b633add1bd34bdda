/*
 * Runs the disc demo as one scene loaded again for each step, with the static levelIndex carrying
 * the progress across loads. Start reads that index and shows the tutorial, the download prompt or
 * a disc level. Presses from Update and pressFocused meet in take, which turns a disc, moves on or
 * opens the store. LevelCompleted shows the completion card first when the board is solved, and
 * advance then raises the index and reloads the scene. The flags completing_ and advanced_ make
 * sure one screen raises the index only once.
 */
#include "discdemo/flow/gameplay_manager.h"

#include "discdemo/board/brain.h"
#include "discdemo/board/disc_manager.h"
#include "discdemo/board/grid_creator.h"
#include "discdemo/flow/disc_completion_card.h"
#include "discdemo/levels/level_config.h"
#include "progress/pref.h"
#include "scene/object_names.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "theme/links/link_target.h"
#include "theme/links/links.h"

namespace {
// The turn tick and the win are interface sounds: they follow the "UI"
// switch, not the combined status the source's volume comes from (1 while
// the music alone plays).
bool interfaceSoundsOn(engine::Runtime& rt) { return rt.settings().getFloat(Pref::UI_VOLUME_STATUS, 1) >= 0.5f; }

// Both values are static and survive a scene load, so they need an explicit way back to the
// tutorial with presses accepted.
engine::ResetRegistration reset([] {
    GameplayManager::levelIndex = GameplayManager::TUTORIAL_INDEX;
    GameplayManager::discardInput = false;
});
}

bool GameplayManager::showsDownloadPrompt(int index) {
    return index == DOWNLOAD_PROMPT_INDEX || index >= LevelConfig::getTotalLevelCount();
}

void GameplayManager::Start() {
    engine::Runtime& rt = runtime();
    openSpindra_ = rt.find(OPEN_SPINDRA);
    if (levelIndex == TUTORIAL_INDEX) {
        if (openSpindra_) openSpindra_->setActive(false);
        rt.instantiateAt(Provider::getTemplate(TUTORIAL_TEMPLATE), {0, 0, 0});
        // While this is set, Update and pressFocused drop their presses before take sees them.
        discardInput = true;
    } else if (showsDownloadPrompt(levelIndex)) {
        // Past the last level of the list the prompt comes back, and its
        // continue control starts again after the prompt's own index.
        levelIndex = DOWNLOAD_PROMPT_INDEX;
        if (openSpindra_) openSpindra_->setActive(false);
        rt.instantiateAt(Provider::getTemplate(DOWNLOAD_TEMPLATE), {0, 0, 0});
    } else {
        LoadLevelData();
        if (openSpindra_) openSpindra_->setActive(true);
    }
}

void GameplayManager::LoadLevelData() {
    if (auto* creator = getComponent<GridCreator>()) creator->CreateLevel(levelIndex);
}

// Null without a GridCreator or before a board is built; LevelCompleted takes that as "nothing to
// celebrate" and advances at once.
Brain* GameplayManager::brain() const {
    auto* creator = getComponent<GridCreator>();
    engine::GameObject* board = creator ? creator->brain.get() : nullptr;
    return board ? board->getComponent<Brain>() : nullptr;
}

void GameplayManager::Update() {
    engine::Runtime& rt = runtime();
    if (!rt.input().pointerPressedThisFrame() || discardInput) return;
    const engine::Vec3 world = rt.camera().screenToWorld(rt.input().pointerPosition());
    if (const engine::PointHit hit = rt.pointQuery(world)) take(*hit.object);
}

void GameplayManager::pressFocused(engine::GameObject& target) {
    if (!discardInput) take(target);
}

void GameplayManager::take(engine::GameObject& hit) {
    if (hit.tag == Tags::DISC) {
        if (completing_) return;  // the board is solved; the next one is on its way
        if (auto* disc = hit.getComponent<DiscManager>()) {
            disc->startCoroutine(disc->_rotateDisc(1, DiscManager::ROTATION_SPEED));
            // Counted at the press, not at the end of the turn, so several discs turning at once
            // each count as a move.
            ++moveCount;
            playTurnSound();
        }
    } else if (hit.name == CONTINUE_SPINDRA) {
        LevelCompleted();
    } else if (hit.name == OPEN_SPINDRA) {
        openStore();
    }
}

void GameplayManager::playTurnSound() {
    if (!interfaceSoundsOn(runtime())) return;
    if (auto* source = getComponent<engine::AudioSource>(); source && turnSound)
        source->playOneShot(turnSound, TURN_SOUND_VOLUME);
}

void GameplayManager::openStore() {
    // Until a store page is configured the link has no host and leads nowhere.
    if (!link_target::isUsable(links::SPINDRA_STORE)) return;
    runtime().platform().openUrl(link_target::openable(Constants::readLink(links::SPINDRA_STORE)));
}

// The prompt uses up an index without being a level. With the prompt at index P, level P - 1 shows
// as P and level P + 1 as P + 1, so the player sees no gap.
int GameplayManager::levelNumberShown(int index) { return index < DOWNLOAD_PROMPT_INDEX ? index + 1 : index; }

// Tries the budget for three stars first and returns the first one that holds. With budgets of 10,
// 14 and 18 moves, 15 moves fail the first two and earn one star; 19 earn none.
int GameplayManager::starsEarned() const {
    for (int stars = 3; stars >= 1; --stars)
        if (moveCount <= Brain::MovesToGetStar(stars)) return stars;
    return 0;
}

void GameplayManager::LevelCompleted() {
    // Pressing the continue control during the completion moment, or after the next load was
    // requested, changes nothing.
    if (completing_ || advanced_) return;
    Brain* board = brain();
    if (board && board->winOptionGenerated) {
        // Set before the card appears: from here on take ignores discs, so moveCount stays at the
        // value the card shows.
        completing_ = true;
        engine::Log::info("SpindraDemo: level " + std::to_string(levelIndex) + " solved in " +
                          std::to_string(moveCount) + " moves");
        startCoroutine(_completionMoment());
        return;
    }
    advance();
}

engine::Routine GameplayManager::_completionMoment() {
    engine::GameObject& card = runtime().instantiateAt(Provider::getTemplate(COMPLETION_TEMPLATE), {0, 0, 0});
    if (auto* view = card.getComponentInChildren<DiscCompletionCard>(true))
        view->show(levelNumberShown(levelIndex), moveCount, starsEarned());
    auto* source = getComponent<engine::AudioSource>();
    if (source && completionSound && interfaceSoundsOn(runtime())) source->playOneShot(completionSound);
    co_await engine::WaitForSeconds{COMPLETION_TIME};
    advance();
}

void GameplayManager::advance() {
    if (advanced_) return;
    // Set before the load so that neither a second call nor OnDestroy raises the index again.
    advanced_ = true;
    ++levelIndex;
    Scene::loadLevel(Scene::SPINDRA_DEMO);
}

void GameplayManager::OnDestroy() {
    // Leaving during the completion moment still counts the solved board.
    if (completing_ && !advanced_) {
        // When advance caused the unload, advanced_ is already true and this block is skipped;
        // either way the index rises by one.
        advanced_ = true;
        ++levelIndex;
    }
}
