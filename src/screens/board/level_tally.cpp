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
    const std::vector<int>& now = brain->pathCells();
    // What changed since the last look: the pieces after the common start
    // were taken back (one move, however many), the new ones were placed.
    size_t common = 0;
    while (common < seen_.size() && common < now.size() && seen_[common] == now[common]) ++common;
    // The start piece is the board's own, and the hint's pieces are not the player's.
    if (!brain->isSolverUsing) {
        if (common < seen_.size() && common > 0) ++undos_;
        const size_t firstOwn = std::max<size_t>(common, 1);
        if (now.size() > firstOwn) pieces_ += int(now.size() - firstOwn);
    }
    seen_ = now;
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
