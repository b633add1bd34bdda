/*
 * Measures the disc grid and the free band each frame, and scales the grid's container to fit.
 * Nothing happens until a grid creator with a container exists.
 */
#include "screens/spindra_demo/disc_board_fit.h"

#include <algorithm>

#include "discdemo/board/grid_creator.h"

float DiscBoardFit::fitScale(float width, float height, float viewWidth, float top, float bottom) {
    if (width <= 0 || height <= 0) return 1;
    // The grid is centred on the origin, so the nearer limit decides for both halves: top 3 and
    // bottom -2 leave 1.76 each way.
    const float halfBand = std::min(top, -bottom) - MARGIN;
    const float byWidth = (viewWidth - 2 * MARGIN) / width;
    const float byHeight = 2 * halfBand / height;
    // The lower bound keeps the scale positive when the band vanishes.
    return std::clamp(std::min(byWidth, byHeight), 0.05f, 1.f);
}

void DiscBoardFit::Update() {
    auto* creator = getComponent<GridCreator>();
    engine::GameObject* container = creator ? creator->gameplayItemContainer.get() : nullptr;
    if (!container) return;
    const float pitch = creator->discSize + creator->gapBetweenDisc;
    // The last column has no gap after it, hence one gap less.
    const float width = pitch * float(creator->columnCount) - creator->gapBetweenDisc;
    const float height = pitch * float(creator->rowCount) - creator->gapBetweenDisc;
    const engine::Camera& camera = runtime().camera();
    // The view's edges serve as limits where no neighbour is set.
    float top = camera.visibleWorldHeight() / 2, bottom = -top;
    if (engine::GameObject* a = above.get()) top = a->transform().position().y - aboveDepth;
    if (engine::GameObject* b = below.get()) bottom = b->transform().position().y + belowHeight;
    const float s = fitScale(width, height, camera.visibleWorldWidth(), top, bottom);
    container->transform().localScale = {s, s, 1};
}
