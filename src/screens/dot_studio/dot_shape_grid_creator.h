#pragma once
#include "engine/runtime.h"

// Lays out the dot studio's 60 style tiles when created: three pages one
// view width apart, each a 6 x 4 grid (24, 24 and 12 tiles) centred on the
// view, named "DotShape 0" … "DotShape 59" in page-row-column order under an
// object "1" of "DotStudioItemContainer"; and moves "More" onto the third
// page. Choosing, paging and saving are DotStudioManager's.
class DotShapeGridCreator : public engine::Component {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 4;
    static constexpr int kPerPage = kRows * kColumns;
    static constexpr int kPages = 3;
    static constexpr int kStyles = 60;
    static constexpr float kGap = 0.5f;
    static constexpr float kRowDrop = 0.1f;
    // The tile template: a shape of kShapeSize on a card of kCardSize, both
    // scaled by kTileScale (the studio's default scale of a tile).
    static constexpr float kTileScale = 0.75f;
    static constexpr float kShapeSize = 0.8f;
    static constexpr float kCardSize = 1.15f;
    static constexpr engine::Vec3 kMorePosition{0, -1.25f, 0};  // x: on the third page

    const engine::Template* dotShapeTemplate = nullptr;

    void Awake() override;

    // Width of the tile's shape as drawn: the cell size c of the grid.
    static float tileSize(const engine::GameObject& tile);
};
