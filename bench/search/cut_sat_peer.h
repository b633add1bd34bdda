#pragma once
// The stronger SAT peer the covering-path search is measured against, written
// as a careful SAT user would: the colour-count check first, then a fresh
// CaDiCaL solver on edge variables, an end variable only where the path can
// end, exactly one end by a sequential counter, and connectivity cuts added
// lazily for every cycle a model holds. Benchmark-only, separate code from
// the game's oracle.
#include <optional>
#include <vector>

#include "search/hard_boards.h"

std::optional<std::vector<int>> cutSatCoveringPath(const HardBoard& board, int* solves = nullptr);
