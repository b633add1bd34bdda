#pragma once
#include "screens/dot_studio/dot_shape_grid_creator.h"

// Where the studio's parts sit, in world y, worked out from the tile grid
// so the preview, the page dots and the buttons keep the same distance from
// it on every window shape (extra height of a tall window goes to the
// margins above and below).
namespace studio_layout {

using Grid = DotShapeGridCreator;
constexpr float kCell = Grid::kShapeSize * Grid::kTileScale;
constexpr float kPitch = kCell + Grid::kGap;
constexpr float kCardHalf = Grid::kCardSize * Grid::kTileScale / 2;
// Centre of the top row (the grid's top-left cell, lowered by the row drop)
// and of the bottom row.
constexpr float kTopRowY = kPitch * (Grid::kRows / 2 - 1) + kPitch / 2 - Grid::kRowDrop;
constexpr float kBottomRowY = kTopRowY - kPitch * (Grid::kRows - 1);
constexpr float kGridTop = kTopRowY + kCardHalf;
constexpr float kGridBottom = kBottomRowY - kCardHalf;

constexpr float kPreviewY = kGridTop + 0.46f;
constexpr float kPageDotsY = kGridBottom - 0.32f;
constexpr float kButtonsY = kGridBottom - 1.12f;

}  // namespace studio_layout
