// Counts the edges between open cells that a walk leaves unused
// (see spare_edges.h).

#include "devtools/catalogue/spare_edges.h"

namespace devtools {

int spareEdges(const std::vector<int>& walk, int rows, int columns) {
    if (walk.empty()) return 0;
    std::vector<char> open(rows * columns, 0);
    for (int cell : walk) open[cell] = 1;
    int edges = 0;
    for (int cell = 0; cell < rows * columns; ++cell) {
        if (!open[cell]) continue;
        // Right and down neighbours count each edge once.
        if (cell % columns + 1 < columns && open[cell + 1]) ++edges;
        if (cell / columns + 1 < rows && open[cell + columns]) ++edges;
    }
    return edges - (static_cast<int>(walk.size()) - 1);
}

}  // namespace devtools
