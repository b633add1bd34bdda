#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "devtools/catalogue/catalogue_shape.h"

namespace devtools {

// The catalogue as text: one entry a line, as in the content files.
struct CatalogueTexts {
    std::array<std::vector<std::string>, kWorldCount> levels;
    std::array<std::vector<std::string>, kWorldCount> solutions;
    std::vector<std::string> discLevels;
};

// The content compiled into the program.
CatalogueTexts builtInCatalogue();
// levels/worldN.txt, solutions/worldN.txt and disc_levels.txt under folder;
// a missing file reads as no lines.
CatalogueTexts readCatalogueFolder(const std::string& folder);

// Covering paths are counted per level up to this many: enough to tell the
// buckets apart and whether any level has more than 1,000.
constexpr std::uint64_t kVerifyCountCap = 1001;

struct WorldReport {
    int minOpen = 0, maxOpen = 0;
    int minBlocked = 0, maxBlocked = 0;
    std::vector<std::uint64_t> searchNodes;  // per level, in level order
    std::vector<double> searchMillis;        // per level
    std::vector<std::uint64_t> solutions;    // per level, up to kVerifyCountCap; empty without quality
    std::vector<double> scores;              // per level difficulty; empty without quality
    std::vector<double> efforts;             // per level solvingEffort; empty without quality
    int decisions = 0, traps = 0;            // summed over the world
};

struct VerifyOptions {
    bool measureQuality = true;  // count solutions and score difficulty (slower)
};

struct VerifyResult {
    std::vector<std::string> problems;  // empty: every check passed
    std::array<WorldReport, kWorldCount> worlds;
    std::size_t longestLevelText = 0;
    std::size_t longestSolutionText = 0;
};

// Every check on the catalogue: sizes, blocked and open counts by place and
// by world, fixed levels, cell ranges, distinct blocked cells, open start,
// listing order of blocked cells, the levels worlds 0 and 1 share, a replay
// of every solution, the search's path equal to the stored solution in
// worlds 0 … 3 and a path found in the others; and the disc levels.
VerifyResult verifyCatalogue(const CatalogueTexts& texts, const VerifyOptions& options = {});

// One world's effort figures as a report line: the rank correlation of
// effort with the level index, the fifths' medians (as efforts and as dead
// ends), and the level that stands out most above its fifth's median.
std::string formatEffortLine(const std::vector<double>& efforts);

// The per-world report as printable text.
std::string formatReport(const VerifyResult& result);

}  // namespace devtools
