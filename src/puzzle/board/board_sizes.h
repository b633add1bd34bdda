#pragma once

// Size tables of the board by column count: the scale of a path piece, the
// tile's width and height, and the gap between neighbouring tiles. Column
// counts outside 7 … 16 use the values of the small boards.
namespace board_sizes {

float sizeFactor(int columns);
float tileSize(int columns);
float gapBetweenTiles(int columns);  // tile size × 0.7

// A piece or tile at scale 1 spans this many world units, so that at the
// size factor it is exactly one tile wide.
constexpr float kSpriteUnits = 1.28f;

}  // namespace board_sizes
