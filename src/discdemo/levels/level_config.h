#pragma once
#include <string>
#include <vector>

#include "discdemo/levels/level_model.h"

// The disc demo's built-in level list, read from the content compiled into
// the program the first time it is used and kept for the run.
class LevelConfig {
public:
    static const std::vector<std::string>& levelInformation();

    // Entry levelIndex of the list, parsed. Throws
    // engine::IndexOutOfRangeException for an index outside the list.
    static LevelModel GetLevelData(int levelIndex);
    static int getTotalLevelCount();
};
