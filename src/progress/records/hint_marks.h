#pragma once
#include <string>

namespace engine { class SettingsStore; }

// Which journey levels the player has solved only with the hint: a level
// solved with the hint is marked ("HintSolvedW1L1" = 1) until a solve by
// hand clears the mark (0). A level solved by hand before (it has a best)
// is the player's own work and stays unmarked. The completion flow says
// how a level was solved; the level and world tiles read the marks.
namespace hint_marks {

std::string key(int world, int level);  // world and level index from 0

bool marked(const engine::SettingsStore& store, int world, int level);

// A solve of that level, with the hint or by hand.
void solved(engine::SettingsStore& store, int world, int level, bool withHint);

// Of the first `completed` levels of the world, how many were solved by hand.
int solvedByHand(const engine::SettingsStore& store, int world, int completed);

}  // namespace hint_marks
