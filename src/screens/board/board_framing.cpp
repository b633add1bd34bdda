#include "screens/board/board_framing.h"

#include <algorithm>

#include "puzzle/board/board_generator.h"
#include "puzzle/board/board_sizes.h"
#include "screens/board/board_screen.h"
#include "theme/design.h"

namespace {

constexpr float kPlayWidth = 5.625f;
constexpr float kPlayHeight = 10.f;
// Space kept between the board and the view's sides, the bar and the button.
constexpr float kMargin = design::kSpaceM;
// From the view's top edge down to the bottom of the level name's row.
constexpr float kTopBarDepth =
    design::kSpaceS + board_screen::kIconTouch / 2 + board_screen::kTitleDrop + design::kTextButton / 2;
// From the view's bottom edge up to the top of the hint button (drawn at 0.4).
constexpr float kHintDepth = design::kSpaceXS + board_screen::kSolverSize * 0.4f;
// In a landscape window: the hint button's column beside the board, and the
// least height of the view (a small board stays at a modest size, and the
// popups over it keep their room).
constexpr float kHintWidth = board_screen::kSolverSize * 0.4f;
constexpr float kLandscapeMinHeight = 7.f;

// Half the extent of `cells` cells in a row or column, out to the rim of the
// outer pieces.
float halfExtent(int cells, int columns) {
    const float pitch = board_sizes::tileSize(columns) + board_sizes::gapBetweenTiles(columns);
    const float piece = board_sizes::sizeFactor(columns) * board_sizes::kSpriteUnits;
    return pitch * float(cells - 1) / 2 + piece / 2;
}

}  // namespace

engine::Vec2 BoardFraming::designArea(int rows, int columns) {
    if (rows <= 0 || columns <= 0) return {kPlayWidth, kPlayHeight};
    const float halfW = halfExtent(columns, columns);
    const float halfH = halfExtent(rows, columns);
    // The board is centred on y = -offset.
    const float o = board_screen::kBoardOffset;
    const float aboveCentre = halfH - o + kMargin + kTopBarDepth;
    const float belowCentre = halfH + o + kMargin + kHintDepth;
    return {std::max(kPlayWidth, 2 * (halfW + kMargin)), std::max(kPlayHeight, 2 * std::max(aboveCentre, belowCentre))};
}

engine::Vec2 BoardFraming::boardHalfSize(int rows, int columns) {
    if (rows <= 0 || columns <= 0) return {0, 0};
    return {halfExtent(columns, columns), halfExtent(rows, columns)};
}

float BoardFraming::topBarDepth() { return kTopBarDepth; }
float BoardFraming::hintWidth() { return kHintWidth; }
float BoardFraming::margin() { return kMargin; }

bool BoardFraming::landscape(const engine::Camera& cam) { return cam.pixelWidth() > cam.pixelHeight(); }

engine::Vec2 BoardFraming::landscapeArea(int rows, int columns) {
    if (rows <= 0 || columns <= 0) return {kPlayWidth, kPlayHeight};
    const float halfW = halfExtent(columns, columns);
    const float halfH = halfExtent(rows, columns);
    // The height of the bar and the board, and beside the board the hint
    // button's column; a small board is not blown up past kLandscapeMinHeight.
    const float height = std::max(kLandscapeMinHeight, kTopBarDepth + 2 * kMargin + 2 * halfH);
    const float width = 2 * (halfW + 2 * kMargin + kHintWidth);
    return {std::max(kPlayWidth, width), height};
}

float BoardFraming::hintX(const engine::Camera& cam, int rows, int columns) {
    if (!landscape(cam) || rows <= 0 || columns <= 0) return 0;
    return halfExtent(columns, columns) + kMargin + kHintWidth / 2;
}

void BoardFraming::frame(engine::Runtime& rt, int rows, int columns) {
    engine::Camera& cam = rt.camera();
    const bool wide = landscape(cam) && rows > 0 && columns > 0;
    const engine::Vec2 area = wide ? landscapeArea(rows, columns) : designArea(rows, columns);
    cam.designWidth = area.x;
    cam.designHeight = area.y;
    cam.position.x = 0;
    // In a landscape window the board sits in the band under the bar, its
    // bottom a margin above the view's bottom edge.
    cam.position.y = wide ? -board_screen::kBoardOffset + kTopBarDepth / 2 : 0;
}

std::optional<BoardFraming::SheetView> BoardFraming::aboveSheet(const engine::Runtime& rt, int rows, int columns,
                                                                float sheetDepth) {
    if (rows <= 0 || columns <= 0) return std::nullopt;
    const engine::Camera& cam = rt.camera();
    const float halfH = halfExtent(rows, columns);
    const float o = board_screen::kBoardOffset;
    const float above = kTopBarDepth + kMargin;  // from the top edge to the board's top
    const float below = sheetDepth + kMargin;     // from the bottom edge to the board's bottom
    const float half = cam.visibleWorldHeight() / 2;
    const float top = cam.position.y + half, bottom = cam.position.y - half;
    if (-o + halfH + above <= top && -o - halfH - below >= bottom) return std::nullopt;
    SheetView view;
    view.area = {cam.designWidth, std::max(cam.designHeight, 2 * halfH + above + below)};
    // The board sits in the middle of the band the bar and the sheet leave.
    view.cameraY = -o - (below - above) / 2;
    return view;
}

void BoardFraming::reframe() {
    if (auto* builder = getComponent<BoardGenerator>()) frame(runtime(), builder->noOfRows, builder->noOfColumns);
    wasLandscape_ = landscape(runtime().camera());
    placeHint();
}

void BoardFraming::Start() { reframe(); }

void BoardFraming::placeHint() {
    auto* builder = getComponent<BoardGenerator>();
    engine::GameObject* hint = runtime().find("Solver");
    if (!builder || !hint) return;
    engine::Vec3 p = hint->transform().position();
    p.x = hintX(runtime().camera(), builder->noOfRows, builder->noOfColumns);
    hint->transform().setPosition(p);
}

void BoardFraming::Update() {
    // A window turned between portrait and landscape frames the board again
    // (a sheet over a solved board lays the view out itself).
    const bool wide = landscape(runtime().camera());
    if (wide == wasLandscape_) return;
    wasLandscape_ = wide;
    if (runtime().findWithTag("Popup")) return;
    if (auto* builder = getComponent<BoardGenerator>()) frame(runtime(), builder->noOfRows, builder->noOfColumns);
    placeHint();
}

void BoardFraming::OnDestroy() { frame(runtime(), 0, 0); }  // the plain play area, centred again
