#pragma once
#include <utility>
#include <vector>

#include "engine/runtime.h"

// On a popup that ends a board with a sheet along the bottom of the view:
// when the sheet would cover part of the solved board, the camera glides
// (zooming out only as far as it must) until the whole board stands between
// the top bar and the sheet; in a landscape window the sheet moves beside
// the board and the view takes in both. A window that changes shape while
// the sheet is up lays the view and the sheet out again for the new shape,
// at once. The sheet and the bars follow the view's edges;
// the board screen puts the camera back when it is left, the sheet when it
// closes over a board that stays.
class SheetFraming : public engine::Component {
public:
    static constexpr float kGlideSeconds = 0.35f;

    void Update() override;
    // A sheet closed over a board that stays gives the board its view back.
    void OnDestroy() override;

private:
    void decide();
    // The board framed for the window as it is now, the sheet back in its
    // portrait place, and the view decided again and taken at once.
    void layOutAgain();
    void besideBoard(const class BoardGenerator& builder);
    bool decided_ = false;
    int pixelWidth_ = 0, pixelHeight_ = 0;  // the window the layout was made for
    bool measured_ = false;
    float depth_ = 0;                        // how far the sheet rises from the view's bottom edge
    std::vector<std::pair<engine::ObjectRef, float>> portraitX_;  // the sheet's parts and their x as built
    int ticks_ = 0;
    bool gliding_ = false, moved_ = false;
    float elapsed_ = 0;
    engine::Vec2 fromArea_, toArea_;
    float fromX_ = 0, toX_ = 0, fromY_ = 0, toY_ = 0;
};
