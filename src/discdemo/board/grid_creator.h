#pragma once
#include <queue>
#include <vector>

#include "discdemo/levels/level_model.h"
#include "engine/runtime.h"

// Builds a disc level: the container, the board object, one disc per listed
// cell laid out with the disc-grid tables (zooming in from scale 0 after a
// random delay when animated), then the set-up that leaves a solvable board:
// neighbours, breadth-first colouring (solved at rotation 0), a random
// rotation per disc, and the board's disc collection. When to build which
// level is GameplayManager's.
class GridCreator : public engine::Component {
public:
    const engine::Template* discTemplate = nullptr;
    const engine::Template* brainTemplate = nullptr;
    int zoomSpeed = 6;
    float zoomDelay = 0.4f;

    int rowCount = 0;
    int columnCount = 0;
    std::vector<int> discIndexList;
    float discSize = 1.28f;
    float gapBetweenDisc = 0.25f;
    std::queue<engine::ObjectRef> discToColor;
    engine::ObjectRef gameplayItemContainer;
    engine::ObjectRef brain;

    static constexpr float ZOOM_OVERSHOOT = 0.25f;

    void CreateLevel(int levelIndex);
    engine::GameObject* CreateTutorialLevel(const LevelModel& levelModel);
    void CreateGrid(bool animateDisc);

    // Row-major grid of the discs (null on empty cells).
    using DiscGrid = std::vector<std::vector<engine::GameObject*>>;
    void AssignNeighbours(const DiscGrid& discGrid);
    void ColorDisc();
    void RandomlyRotateDisc();

private:
    void copyLevel(const LevelModel& model);
    std::vector<engine::GameObject*> discs_;  // in creation order
};
