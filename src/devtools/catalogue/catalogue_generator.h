#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/catalogue/catalogue_shape.h"
#include "devtools/catalogue/level_generator.h"

namespace devtools {

using GeneratedWorld = std::vector<GeneratedLevel>;  // 160 levels in level order
using GeneratedCatalogue = std::array<GeneratedWorld, kWorldCount>;

struct CatalogueGeneration {
    std::uint64_t seed = 1;
    int threads = 2;
    // Only these worlds (all when empty), e.g. to try a change on one of
    // them; each comes out as in a whole run. Worlds 0 and 1 share levels
    // and are always made together.
    std::vector<int> worlds;
};

// The whole catalogue: every place generated (or taken from the fixed
// texts), each world's levels chosen and ordered by effort (effort_ordering.h)
// so that it rises along the world and within each board size, the shared
// levels of worlds 0 and 1 put in place, and blocked cells listed as each
// world lists them. Solutions of worlds 0 … 3 are the search's first paths.
// The same seed gives the same catalogue whatever the thread count. Worlds
// not asked for are left empty.
GeneratedCatalogue generateCatalogue(const CatalogueGeneration& generation);

// Writes levels/worldN.txt and solutions/worldN.txt under `folder`, one entry
// a line, for each world that is not empty. Throws std::runtime_error when a
// file cannot be written.
void writeCatalogue(const GeneratedCatalogue& catalogue, const std::string& folder);

// The effort spent on one place of a world.
GeneratorEffort effortFor(int world, int levelIndex);

}  // namespace devtools
