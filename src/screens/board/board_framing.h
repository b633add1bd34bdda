#pragma once
#include <optional>

#include "engine/runtime.h"

// Frames the camera on a board screen: the view always shows the whole
// board with a side margin, clear of the top bar above it and the hint button
// below it, by widening the camera's design area (never below the 9:16 play
// area) when a board needs more room than the play area gives. In a
// landscape window the board takes the height the bar leaves (the view is
// only as tall as bar and board need) and the hint button stands beside it.
// The play area is restored when the screen is left.
class BoardFraming : public engine::Component {
public:
    // Width and height of the area that fits a board of `rows` x `columns`
    // cells with its margin and the bars; at least 5.625 x 10.
    static engine::Vec2 designArea(int rows, int columns);
    // Half the width and height of a board of that size, out to the rim of
    // its outer pieces.
    static engine::Vec2 boardHalfSize(int rows, int columns);
    // The area of a landscape window: the bar over the board, the hint's
    // column beside it.
    static engine::Vec2 landscapeArea(int rows, int columns);
    static bool landscape(const engine::Camera& cam);
    // The hint button's x: 0 in portrait, beside the board in landscape.
    static float hintX(const engine::Camera& cam, int rows, int columns);
    // Sets the camera's design area and place for that board.
    static void frame(engine::Runtime& rt, int rows, int columns);

    // Where the camera goes to show that board whole between the top bar and
    // a sheet rising `sheetDepth` from the view's bottom edge: the design
    // area (grown only as far as it must) and the camera's height.
    struct SheetView {
        engine::Vec2 area;
        float cameraY = 0;
    };
    // None when the board already stands clear of the sheet in the view as it is.
    static std::optional<SheetView> aboveSheet(const engine::Runtime& rt, int rows, int columns, float sheetDepth);
    // The top bar's depth from the view's top edge, and the margin kept round the board.
    static float topBarDepth();
    static float hintWidth();
    static float margin();

    // Frames the board the builder laid out and places the hint button for
    // the window's shape (a sheet over the board that lays itself out again
    // after a resize starts from this view).
    void reframe();

    // Frames the board the builder laid out (it runs after the builder's entry step).
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void placeHint();
    bool wasLandscape_ = false;
};
