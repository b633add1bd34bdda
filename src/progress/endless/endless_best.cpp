/*
 * Keeps one integer high score in the settings store; comparison and caption both read it through
 * best(), so they share its floor of 0.
 */
#include "progress/endless/endless_best.h"

#include "engine/settings.h"

namespace endless_best {

namespace {
const char* const kKey = "EndlessBest";
}

int best(const engine::SettingsStore& store) {
    const int value = store.getInt(kKey, 0);
    return value < 0 ? 0 : value;
}

bool reached(engine::SettingsStore& store, int solved) {
    // A tie writes nothing.
    if (solved <= best(store)) return false;
    store.setInt(kKey, solved);
    return true;
}

std::string caption(const engine::SettingsStore& store) { return "Best " + std::to_string(best(store)); }

}  // namespace endless_best
