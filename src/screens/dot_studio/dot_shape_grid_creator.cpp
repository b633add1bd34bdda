/*
 * Fills the studio's container with tiles in one pass: the first tile made is measured, the
 * top-left cell is worked out from it, and each tile is placed from that origin.
 */
#include "screens/dot_studio/dot_shape_grid_creator.h"

#include "motion/utility_class.h"
#include "theme/constants.h"

float DotShapeGridCreator::tileSize(const engine::GameObject& tile) {
    const auto* sr = tile.getComponent<engine::SpriteRenderer>();
    return sr ? sr->drawSize().x * tile.transform().lossyScale().x : 0;
}

void DotShapeGridCreator::Awake() {
    engine::Runtime& rt = runtime();
    engine::GameObject* container = rt.find("DotStudioItemContainer");
    // Without a template or container no tile is made and "More" stays where it was built.
    if (!dotShapeTemplate || !container) return;
    const engine::Camera& cam = rt.camera();
    // Taking the difference of two converted points cancels the camera's position.
    const float w = cam.screenToWorld({float(cam.pixelWidth()), 0}).x - cam.screenToWorld({0, 0}).x;
    engine::GameObject& holder = rt.createObject("1", container);

    float c = 0;
    engine::Vec2 p;
    int count = 0;
    for (int page = 0; page < kPages; ++page)
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int n = page * kPerPage + row * kColumns + column;
                // Page 2, row 3, column 0 gives 48 + 12 + 0 = 60, so the third page stops after
                // three rows.
                if (n >= kStyles) continue;
                engine::GameObject& tile = rt.instantiate(*dotShapeTemplate, &holder);
                if (count == 0) {
                    // The cell size is the drawn width of a tile; every tile is alike.
                    c = tileSize(tile);
                    p = UtilityClass::GetTopLeftPosition(kRows, kColumns, c, kGap, 0);
                }
                tile.transform().setPosition({w * float(page) + p.x + (c + kGap) * float(column),
                                              p.y - kRowDrop - (c + kGap) * float(row), 0});
                // Skipped cells all come last, so count equals n and the number in the name
                // matches the sprite.
                tile.name = "DotShape " + std::to_string(count++);
                if (auto* sr = tile.getComponent<engine::SpriteRenderer>()) sr->sprite = Constants::getSpriteOfIndex(n);
            }
    if (engine::GameObject* more = rt.find("More")) more->transform().setPosition({2 * w + kMorePosition.x, kMorePosition.y, 0});
}
