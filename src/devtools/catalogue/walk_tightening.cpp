// Annealing of a walk towards a level held tightly by its blocked cells
// (see walk_tightening.h).

#include "devtools/catalogue/walk_tightening.h"

#include <cmath>

#include "devtools/catalogue/random_walk.h"
#include "devtools/catalogue/spare_edges.h"
#include "devtools/catalogue/walk_freedom.h"
#include "devtools/catalogue/walk_switches.h"

namespace devtools {

namespace {

// Looseness a move may add and still be kept about one time in e at the
// start; it falls linearly to kFinalTemperature at the end.
constexpr double kStartTemperature = 3.0;
constexpr double kFinalTemperature = 0.05;

double uniform(RandomSource& random) { return static_cast<double>(random.next() >> 11) * 0x1.0p-53; }

}  // namespace

int walkLooseness(const std::vector<int>& walk, int rows, int columns) {
    return spareEdges(walk, rows, columns) + walkFreedom(walk, rows, columns) + walkSwitches(walk, rows, columns);
}

int tightenWalk(std::vector<int>& walk, int rows, int columns, int steps, RandomSource& random) {
    int current = walkLooseness(walk, rows, columns);
    std::vector<int> best = walk;
    int bestLooseness = current;
    std::vector<int> next;
    for (int step = 0; step < steps && bestLooseness > 0; ++step) {
        next = walk;
        shuffleWalk(next, rows, columns, 1 + random.below(2), random);
        const int looseness = walkLooseness(next, rows, columns);
        const double temperature =
            kStartTemperature * (1.0 - static_cast<double>(step) / steps) + kFinalTemperature;
        if (looseness > current && uniform(random) >= std::exp((current - looseness) / temperature)) continue;
        walk.swap(next);
        current = looseness;
        if (current < bestLooseness) {
            bestLooseness = current;
            best = walk;
        }
    }
    walk = std::move(best);
    return bestLooseness;
}

}  // namespace devtools
