#pragma once
#include <vector>

// Least-cost assignment (the Hungarian method with potentials, O(n^3)): the
// effort ordering's matching of places to target efforts. Knows nothing of
// levels.

namespace devtools {

// For a square cost matrix cost[row][column], the column given to each row
// so that every column is used once and the summed cost is least. Ties go
// the same way on every run.
std::vector<int> leastCostAssignment(const std::vector<std::vector<double>>& cost);

}  // namespace devtools
