#pragma once

class BoardGenerator;

// The level tiles of "World": 160 tiles of the current world, laid out on
// pages one screen width apart (noOfColumns × noOfRows per page), created one
// every 0.01 s on all pages at once, followed by the rate card one page
// beyond the last.
namespace level_tile_layout {

void layout(BoardGenerator& builder);
// Creates the next tile (builder.genIndex) at its stored place.
void createLevel(BoardGenerator& builder);

}  // namespace level_tile_layout
