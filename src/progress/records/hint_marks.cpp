/*
 * Keeps one flag per level in the settings store, and consults level_records so that a hint never
 * marks a level which already has a best move count.
 */
#include "progress/records/hint_marks.h"

#include "engine/settings.h"
#include "progress/records/level_records.h"

namespace hint_marks {

std::string key(int world, int level) { return "HintSolvedW" + std::to_string(world + 1) + "L" + std::to_string(level + 1); }

bool marked(const engine::SettingsStore& store, int world, int level) { return store.getInt(key(world, level), 0) == 1; }

void solved(engine::SettingsStore& store, int world, int level, bool withHint) {
    if (!withHint) {
        // Only an existing key is reset, so plain solves by hand add none.
        if (store.hasKey(key(world, level))) store.setInt(key(world, level), 0);
        return;
    }
    if (level_records::bestMoves(store, world, level)) return;  // solved by hand before
    store.setInt(key(world, level), 1);
}

int solvedByHand(const engine::SettingsStore& store, int world, int completed) {
    int own = 0;
    // completed is a count: 3 checks levels 0 to 2.
    for (int level = 0; level < completed; ++level)
        if (!marked(store, world, level)) ++own;
    return own;
}

}  // namespace hint_marks
