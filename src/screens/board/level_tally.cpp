#include "screens/board/level_tally.h"

#include <algorithm>

#include "progress/records/hint_marks.h"
#include "progress/save_level_information.h"
#include "puzzle/board/brain_of_game.h"
#include "scene/scene.h"
#include "scene/tags.h"

LevelTally* LevelTally::find() {
    if (!engine::Runtime::hasCurrent()) return nullptr;
    return engine::Runtime::current().findObjectOfType<LevelTally>();
}

BrainOfGame* LevelTally::board() { return BrainOfGame::find(board_); }

bool LevelTally::paused() const {
    // A popup over the board (pause menu, a prompt) stops the clock.
    for (engine::GameObject* popup : runtime().findAllWithTag(Tags::POPUP))
        if (!popup->isDestroyed()) return true;
    return false;
}

void LevelTally::sync() {
    BrainOfGame* brain = board();
    if (!brain) return;
    if (brain->isSolverUsing) hintUsed_ = true;
    // The board counts each step as it happens, so a piece placed and taken
    // back between two frames is counted too; the counts are taken from the
    // moment this tally first saw the board.
    if (!baseline_) baseline_ = {brain->playerPlacements(), brain->playerTakeBacks()};
    pieces_ = brain->playerPlacements() - baseline_->first;
    undos_ = brain->playerTakeBacks() - baseline_->second;
}

void LevelTally::Update() {
    sync();
    BrainOfGame* brain = board();
    if (!brain) return;
    if (brain->playerWonGame) {
        settled();
        return;
    }
    if (!paused()) seconds_ += runtime().deltaTime();
}

std::optional<LevelTally::Result> LevelTally::settled() {
    if (result_) return result_;
    BrainOfGame* brain = board();
    if (!brain || !brain->playerWonGame) return std::nullopt;
    sync();
    Result r;
    r.solve = {milliseconds(), moves()};
    r.withHint = hintUsed_;
    r.undos = undos_;
    SaveLevelInformation* store = SaveLevelInformation::find();
    if (store && Scene::CURRENT_SCENE == Scene::GAMEPLAY) {
        engine::SettingsStore& prefs = runtime().settings();
        r.records = hintUsed_ ? level_records::current(prefs, store->worldNum, store->levelNum)
                              : level_records::record(prefs, store->worldNum, store->levelNum, r.solve);
        // The level's tile shows whether the player solved it themselves.
        hint_marks::solved(prefs, store->worldNum, store->levelNum, hintUsed_);
    }
    result_ = r;
    return result_;
}
