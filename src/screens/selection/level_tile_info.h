#pragma once
#include "engine/component.h"
#include "puzzle/catalogue/level_information.h"

// The level record carried by a level tile of "World", with its lock mark:
// a tile beyond the next level to play shows its "Block" child.
class LevelTileInfo : public engine::Component {
public:
    LevelInformation info;

    // Locked when the level index is above the world's highest completed
    // level + 1.
    void SetLock();
    bool locked() const { return locked_; }

    static bool isLocked(int levelIndex, int maxLevelCompleted) { return levelIndex > maxLevelCompleted + 1; }

private:
    bool locked_ = false;
};
