#pragma once
#include <vector>

#include "engine/math.h"

class BoardGenerator;
class BrainOfGame;

// The cells a pointer's straight move between two frames passed over, in the
// order it met them. A fast flick crosses several cells within one frame;
// the touch input feeds each of them to the board controller as if the
// finger had been seen there. Leaves the rules to the controller: this only
// says which tile or piece lay under the segment.
namespace drag_trail {

// Cells whose touchable object (the free tile, or the piece covering the
// cell) contains some point of the segment from `from` to `to` (world
// points), in order along the segment, each listed once. Blocked cells are
// listed too (their squares lie under the finger like any tile).
std::vector<int> cellsCrossed(const BrainOfGame& brain, const BoardGenerator& board, engine::Vec3 from,
                              engine::Vec3 to);

}  // namespace drag_trail
