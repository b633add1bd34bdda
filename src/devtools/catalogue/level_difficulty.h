#pragma once
#include <cstdint>

#include "devtools/catalogue/catalogue_level.h"

namespace devtools {

// How hard a level is for a player who follows its solution and at every
// step weighs the other moves.
//
// A move is plausible when it leaves no visible contradiction: no unvisited
// cell left with no way in, at most one left with a single way in, and the
// unvisited cells in one region. A step with a plausible move besides the
// solution's is a decision. A plausible move from which the level cannot be
// finished is a trap; its weight is log2(1 + the number of states a search
// with the same visible checks needs to run into the contradiction), so a
// trap that is only exposed many moves later weighs more. The score is the
// sum of trap weights.
struct LevelDifficulty {
    int decisions = 0;
    int traps = 0;
    double score = 0;
};

LevelDifficulty measureDifficulty(const CatalogueLevel& level);

}  // namespace devtools
