/*
 * Looks up board measures by column count: 7 columns give tile size 0.448 and gap 0.448 × 0.7 =
 * 0.3136, while 6 or 17 columns fall back to 0.48 and 0.336.
 */
#include "puzzle/board/board_sizes.h"

namespace board_sizes {

namespace {
// Entries for 7 … 16 columns.
constexpr float kFactors[] = {0.35f, 0.2925f, 0.29f, 0.2625f, 0.2375f, 0.2125f, 0.1875f, 0.175f, 0.5f, 0.5f};
// Each entry is the factor at the same place × kSpriteUnits, as in 0.35 × 1.28 = 0.448, so the two
// tables must be changed together.
constexpr float kTileSizes[] = {0.44799998f, 0.3744f, 0.3712f, 0.33599997f, 0.304f,
                                0.272f,      0.24f,   0.22399999f, 0.64f,  0.64f};
constexpr float kSmallFactor = 0.375f;
constexpr float kSmallTile = 0.48f;

bool inTable(int columns) { return columns >= 7 && columns <= 16; }
}  // namespace

float sizeFactor(int columns) { return inTable(columns) ? kFactors[columns - 7] : kSmallFactor; }
float tileSize(int columns) { return inTable(columns) ? kTileSizes[columns - 7] : kSmallTile; }
float gapBetweenTiles(int columns) { return tileSize(columns) * 0.7f; }

}  // namespace board_sizes
