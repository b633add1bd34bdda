/*
 * Re-spaces the world's pages sideways when the screen width changes. Update takes the difference
 * from the width held in CameraMovement, shifts tiles, board locations and the rating card by that
 * step times their page index, then lines the view up with the current page. Positions are
 * shifted, not recomputed, so the held width must match the present spacing.
 */
#include "screens/world/world_pages_follow_width.h"

#include <cmath>

#include "puzzle/board/board_generator.h"
#include "scene/tags.h"
#include "screens/selection/camera_movement.h"
#include "screens/selection/level_tile_info.h"
#include "screens/selection/small_components.h"

namespace {
constexpr int kLevelsPerPage = 40;
constexpr int kLevelPages = 4;

void shiftX(engine::GameObject& go, float dx) {
    engine::Vec3 p = go.transform().position();
    go.transform().setPosition({p.x + dx, p.y, p.z});
}
}  // namespace

void WorldPagesFollowWidth::Update() {
    auto* movement = getComponent<CameraMovement>();
    if (!movement) return;
    engine::Runtime& rt = runtime();
    const float width = horizontalScreenSize(rt);
    const float step = width - movement->horizontalScreenSize;
    // Returning before the new width is stored lets tiny changes add up until they pass the
    // threshold.
    if (std::fabs(step) < 1e-4f) return;
    movement->horizontalScreenSize = width;

    for (engine::GameObject* tile : rt.findAllWithTag(Tags::LEVEL)) {
        auto* info = tile->getComponent<LevelTileInfo>();
        // Integer division gives the page: level 85 is on page 2, so a step of 0.4 moves it by
        // 0.8, while levels 0 to 39 stay put.
        if (info) shiftX(*tile, step * float(info->info.levelNum / kLevelsPerPage));
    }
    if (engine::GameObject* board = rt.find("LevelBoard"))
        if (auto* builder = board->getComponent<BoardGenerator>())
            for (size_t i = 0; i < builder->levelLocations.size(); ++i)
                builder->levelLocations[i].x += step * float(int(i) / kLevelsPerPage);
    // The card moves as page 4, the one after level pages 0 to 3.
    if (engine::GameObject* card = rt.find("RateLevelSelectPopup(Clone)")) shiftX(*card, step * kLevelPages);

    // The page in view stays in view; a running page move ends on the new spot.
    const engine::Vec3 p = transform().position();
    const engine::Vec3 at{width * float(movement->sceneIndex), p.y, p.z};
    if (movement->startMoving) movement->destination = at;
    else transform().setPosition(at);
    rt.camera().position = transform().position();
}
