#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math.h"

// Where the focus goes among the things a screen offers to press, by their
// places alone: the next one in reading order (Tab) and the nearest one in a
// direction (arrows). Which things take part, and what pressing does, is the
// focus ring's business.
namespace focus {

struct Spot {
    engine::Vec2 centre;
};

enum class Direction { Up, Down, Left, Right };

// Indices in reading order: top row first, left to right in a row. Spots
// whose centres are within `rowTolerance` of each other in height share a row.
std::vector<size_t> readingOrder(const std::vector<Spot>& spots, float rowTolerance = 0.2f);

// The spot after (`forward`) or before `from` in reading order, wrapping round.
size_t nextInOrder(const std::vector<Spot>& spots, size_t from, bool forward);

// The nearest spot that lies in `direction` from `from`: ahead of it, within
// a 45-degree cone either side first, the distance across the direction
// weighing three times the distance along it. None when nothing lies that way.
std::optional<size_t> neighbour(const std::vector<Spot>& spots, size_t from, Direction direction);

}  // namespace focus
