#pragma once
#include <array>
#include <string>
#include <vector>

namespace catalogue_text {

using WorldTables = std::array<std::vector<std::string>, 8>;

// The per-world line tables of a content folder ("levels" or "solutions"),
// read once on first use.
const WorldTables& levelTexts();
const WorldTables& solutionTexts();

// The text at (world, levelIndex) as the lookups see it: empty for a world
// outside 0 … 7 or an index above 159; engine::IndexOutOfRangeException for
// a negative index or an entry missing from the table.
const std::string& textAt(const WorldTables& tables, int world, int levelIndex);

}  // namespace catalogue_text
