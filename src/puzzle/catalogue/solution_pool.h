#pragma once
#include <vector>

// The built-in solutions: for every level of every world, its covering path
// as a list of cells, start cell first.
class SolutionPool {
public:
    // Same arguments and errors as LevelPool::getLevel.
    static std::vector<int> getSolution(int world, int levelIndex);
};
