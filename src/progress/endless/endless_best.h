#pragma once
#include <string>

namespace engine { class SettingsStore; }

// The longest endless streak the player ever made, in boards solved in a
// row, kept in the settings store as "EndlessBest". What counts as a streak
// is the endless counter's business; this only keeps the highest figure.
namespace endless_best {

// The stored best (0 before any endless board was solved; a stored value
// below 0 reads as 0).
int best(const engine::SettingsStore& store);

// A streak has reached `solved` boards: stored when above the best. True
// when it raised the best.
bool reached(engine::SettingsStore& store, int solved);

// "Best 12" ("Best 0" before any).
std::string caption(const engine::SettingsStore& store);

}  // namespace endless_best
