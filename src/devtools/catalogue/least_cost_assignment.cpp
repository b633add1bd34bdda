// The Hungarian method in its shortest-augmenting-path form.
#include "devtools/catalogue/least_cost_assignment.h"

#include <limits>

namespace devtools {

// Adds one row at a time, letting earlier rows move to other columns when that is cheaper overall.
// For {{1, 2}, {1, 5}} row 0 first takes column 0, then gives it up to row 1 and moves to column
// 1, for a total of 3 instead of 6. Costs must be finite, or the search may find no next column.
std::vector<int> leastCostAssignment(const std::vector<std::vector<double>>& cost) {
    const int n = static_cast<int>(cost.size());
    const double inf = std::numeric_limits<double>::infinity();
    // 1-based rows and columns; column 0 is the free root of each search.
    std::vector<double> rowPotential(n + 1, 0), columnPotential(n + 1, 0);
    // Row 0 marks a column as unassigned; way holds the previous column on the cheapest path found
    // to each column.
    std::vector<int> rowOfColumn(n + 1, 0), way(n + 1, 0);
    for (int row = 1; row <= n; ++row) {
        rowOfColumn[0] = row;
        int column = 0;
        std::vector<double> least(n + 1, inf);
        std::vector<char> used(n + 1, 0);
        do {
            used[column] = 1;
            const int r = rowOfColumn[column];
            double delta = inf;
            int nextColumn = 0;
            for (int c = 1; c <= n; ++c) {
                if (used[c]) continue;
                const double reduced = cost[r - 1][c - 1] - rowPotential[r] - columnPotential[c];
                if (reduced < least[c]) {
                    least[c] = reduced;
                    way[c] = column;
                }
                if (least[c] < delta) {
                    delta = least[c];
                    nextColumn = c;
                }
            }
            // Shifting by delta keeps reduced costs from going negative and matched pairs at zero,
            // while the next column's reduced cost drops to zero.
            for (int c = 0; c <= n; ++c) {
                if (used[c]) {
                    rowPotential[rowOfColumn[c]] += delta;
                    columnPotential[c] -= delta;
                } else {
                    least[c] -= delta;
                }
            }
            column = nextColumn;
        } while (rowOfColumn[column] != 0);
        // Walks the path backwards, each column taking over the row of the one before; column 0
        // hands in the new row.
        do {
            const int previous = way[column];
            rowOfColumn[column] = rowOfColumn[previous];
            column = previous;
        } while (column != 0);
    }
    std::vector<int> columnOfRow(n, -1);
    for (int c = 1; c <= n; ++c)
        if (rowOfColumn[c] > 0) columnOfRow[rowOfColumn[c] - 1] = c - 1;
    return columnOfRow;
}

}  // namespace devtools
