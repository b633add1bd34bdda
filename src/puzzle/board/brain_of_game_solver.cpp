// The hint (the built-in solution placed piece by piece) and the covering
// path search of the board controller.
#include <algorithm>

#include "progress/save_level_information.h"
#include "puzzle/ads/ads_controller.h"
#include "puzzle/board/brain_of_game.h"
#include "puzzle/board/tile_info.h"
#include "puzzle/catalogue/solution_pool.h"
#include "puzzle/search/covering_path_search.h"
#include "scene/scene.h"

void BrainOfGame::FillGraph(const TileInfo& tile) {
    if (tile.isBlock) return;
    for (int entry : tile.neighbours)
        if (entry != -1) graphOfTiles.at(size_t(tile.index)).at(size_t(entry)) = 1;
}

void BrainOfGame::DisplayPath(int /*percentOfLevelToSolve*/) {
    if (isSolverUsing || !isInputEnabled) return;
    engine::Log::info("Passed Initial Check");
    AdsController::instance().ShowRewardedAd();
    engine::Log::info("Solver is Possible");
    isSolverUsing = true;
    // Pressed in the board's first 0.2 s, before the touch input has placed
    // the start piece: the solution has to grow from it, so it is placed now.
    if (playerOnPath.empty()) PlacePlayerOnStartingPosition();
    RemovePlayerTilesTillIndex(startPosition);

    SaveLevelInformation* store = progress();
    engine::Log::info("WorldNum: " + std::to_string(store->worldNum));
    engine::Log::info("LevelNum: " + std::to_string(store->levelNum));
    // The tutorial shows its own boards, not the stored level: there the hint
    // plays the first covering path of the board shown.
    std::vector<int> s = Scene::CURRENT_SCENE == Scene::INTERACTIVE_TUTURIAL
                             ? shownBoardPath()
                             : SolutionPool::getSolution(store->worldNum, store->levelNum);
    xco.assign(s.size(), 0);
    yco.assign(s.size(), 0);
    connection.assign(s.size(), 0);
    genIndex = 0;
    if (s.size() < 2 || noOfColumns <= 0) return;

    float delay = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        int cell = s[i + 1], prev = s[i];
        xco[i] = cell / noOfColumns;
        yco[i] = cell % noOfColumns;
        const auto& n = neighbourArray.at(size_t(cell));
        // A previous cell that is no neighbour leaves the entry at 0.
        connection[i] = prev == n[0] ? 1 : prev == n[1] ? 0 : prev == n[2] ? 3 : prev == n[3] ? 2 : 0;
        invoke([this] { PathGenerator(); }, delay, "PathGenerator");
        delay += 0.1f;
    }
}

std::vector<int> BrainOfGame::shownBoardPath() const {
    if (tutorialLevelWithoutboard || noOfColumns <= 0) return {};
    return puzzle::findCoveringPath(noOfRows, noOfColumns, startPosition, blockedTilesIndexes)
        .value_or(std::vector<int>{});
}

void BrainOfGame::PathGenerator() {
    if (genIndex >= totalTiles || genIndex >= int(xco.size())) return;
    CreatePlayerTile(xco[size_t(genIndex)], yco[size_t(genIndex)], connection[size_t(genIndex)]);
    ++genIndex;
}

void BrainOfGame::FindPathUsingGraph(int currentNode) {
    if (!path.empty()) {  // continuing an earlier search: the plain walk
        depthFirst(currentNode);
        return;
    }
    // A fresh board: the shared search returns the same first path as the
    // plain walk (same candidate order), without its exponential cost, on
    // every board whose first path it finds within its bound (every level
    // of the catalogue); past that, another covering path.
    auto found = puzzle::findCoveringPath(noOfRows, noOfColumns, currentNode, blockedTilesIndexes);
    if (!found || int(found->size()) != numOfSteps) {
        path.clear();
        ctr = 0;
        breakFromAllRecursions = false;
        return;
    }
    path = *found;
    ctr = int(path.size());
    breakFromAllRecursions = true;
}

void BrainOfGame::depthFirst(int currentNode) {
    path.push_back(currentNode);
    ++ctr;
    if (ctr == numOfSteps) {
        breakFromAllRecursions = true;
        return;
    }
    for (int n = 0; n < totalTiles; ++n) {
        if (graphOfTiles[size_t(currentNode)][size_t(n)] == 1 && std::find(path.begin(), path.end(), n) == path.end())
            depthFirst(n);
        if (breakFromAllRecursions) return;
    }
    path.pop_back();
    --ctr;
}
