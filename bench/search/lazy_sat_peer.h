#pragma once
// The lazy SAT peer the covering-path search is measured against: CaDiCaL on
// an edge-and-degree model whose connectivity cuts are added when a model
// splits into cycles. Any covering path or a proof of none; a fresh solver
// per board. Benchmark-only: the game's oracle is separate code.
#include <optional>
#include <vector>

#include "search/hard_boards.h"

std::optional<std::vector<int>> lazySatCoveringPath(const HardBoard& board, int* solves = nullptr);
