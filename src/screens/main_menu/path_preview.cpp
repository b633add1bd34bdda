/*
 * Builds the picture from flat panels in four layers: the square's rim at 0, cells at 1,
 * connectors at 2 and dots at 3. The root's name is what ReflowOnResize looks for when it replaces
 * the picture.
 */
#include "screens/main_menu/path_preview.h"

#include <array>

#include "engine/runtime.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
struct Cell {
    int row, column;
};
}  // namespace

engine::GameObject& buildPathPreview(engine::Runtime& rt, engine::GameObject* parent, engine::Vec3 centre, float cell) {
    using namespace design;
    engine::GameObject& root = rt.createObject("PathPreview", parent);
    root.transform().localPosition = centre;
    // Centres the 4 x 2 grid on the root, with row 0 on top: {1, 0} lands at -1.5 cells across and
    // -0.5 up, {0, 3} at 1.5 and 0.5.
    auto at = [cell](Cell c) { return engine::Vec3{(c.column - 1.5f) * cell, (0.5f - c.row) * cell, 0}; };
    const Cell square{1, 3};
    // Each step must go to a neighbouring cell, since a connector is one cell long. The path
    // climbs once, then runs right and ends above the square.
    const std::array<Cell, 5> path{{{1, 0}, {0, 0}, {0, 1}, {0, 2}, {0, 3}}};
    const engine::Color pathColor = Constants::dotColor[kJourneyWorld];
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) {
            bool blocked = r == square.row && c == square.column;
            if (blocked)  // a light rim keeps the square's edge on the dark night background
                ui::makePanel(rt, "PreviewSquareEdge", "Square", at({r, c}), {cell * 0.94f, cell * 0.94f}, kBlockedEdge,
                              &root, 0);
            ui::makePanel(rt, blocked ? "PreviewSquare" : "PreviewTile", blocked ? "Square" : "Tile", at({r, c}),
                          {cell * 0.86f, cell * 0.86f}, blocked ? kBlockedCell : kOpenCell, &root, 1);
        }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        // The connector sits midway and reaches from centre to centre, so the dots cover its ends.
        engine::Vec3 a = at(path[i]), b = at(path[i + 1]);
        bool vertical = path[i].column == path[i + 1].column;
        engine::Vec2 size = vertical ? engine::Vec2{cell * 0.2f, cell} : engine::Vec2{cell, cell * 0.2f};
        ui::makePanel(rt, "PreviewConnector", vertical ? "ConnectorV" : "ConnectorH", (a + b) * 0.5f, size, pathColor,
                      &root, 2);
    }
    for (size_t i = 0; i < path.size(); ++i) {
        float d = cell * (i == 0 ? 0.62f : 0.5f);  // the start dot is drawn larger
        ui::makePanel(rt, "PreviewDot", "Dot", at(path[i]), {d, d}, pathColor, &root, 3);
    }
    return root;
}
