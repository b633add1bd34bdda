#pragma once
#include <optional>
#include <vector>

#include "devtools/catalogue/level_generator.h"

// One world put together from the generator's candidate levels: the effort
// ordering's choice (effort_ordering.h) turned into levels, the places that
// still stand out, and the levels worlds 0 and 1 share. Making the
// candidates is left to the generator.

namespace devtools {

// One world as the effort ordering left it.
struct AssembledWorld {
    std::vector<GeneratedLevel> levels;
    std::vector<int> placeAt;  // per level index: the place its level was made for
    std::vector<char> pinned;  // per level index: a fixed or shared level
};

// Builds one world from its candidates (several per place): fixed levels
// and the levels given in `pinned` (index -> level) stay at their index, the
// other places keep the candidate the effort ordering chooses (towards
// `targets`, when given), and each run of equal board shapes is sorted by
// effort.
AssembledWorld assembleWorld(int world, const std::vector<std::vector<GeneratedLevel>>& candidates,
                             const std::vector<std::optional<GeneratedLevel>>& pinned,
                             const std::vector<double>& targets = {});

// The places whose level stands more than kLargestRatioToFifth above its
// fifth's median, or below the median of the shape before, worst first, then
// those (range ends aside) whose level is at the count cap; at most `most`
// of them.
std::vector<int> placesThatStandOut(int world, const AssembledWorld& assembled, int most);

// World 0's efforts in level order, its first places (other board sizes)
// taking the effort of its first 8 x 6 level: the targets world 1 follows.
std::vector<double> world0Curve(const AssembledWorld& world0);

// The generator's efforts cut each search short (generatorEffort), so a
// level whose search ran long is rated harder than the verifier finds it:
// the kept levels are measured in full and each run's unpinned levels
// sorted again by that.
void sortRunsByFullEffort(int world, AssembledWorld& assembled);

// Chooses a level of the shared pool for each shared place of worlds 0 and
// 1: the one whose effort lies closest to the mean of the two levels the
// worlds' own orderings put there, so both keep their rising order.
std::vector<std::optional<GeneratedLevel>> chooseSharedLevels(const std::vector<GeneratedLevel>& world0,
                                                              const std::vector<GeneratedLevel>& world1,
                                                              std::vector<GeneratedLevel> pool);

}  // namespace devtools
