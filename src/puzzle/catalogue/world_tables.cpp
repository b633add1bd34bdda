/*
 * Loads a content folder's world files into line tables and serves single lines from them by
 * reference. Function-local statics read each folder once and keep those references valid.
 */
#include "puzzle/catalogue/world_tables.h"

#include "engine/errors.h"
#include "puzzle/catalogue/catalogue_text.h"

namespace catalogue_text {

namespace {

WorldTables load(const std::string& folder) {
    WorldTables tables;
    for (int world = 0; world < 8; ++world)
        tables[world] = embeddedLines(folder + "/world" + std::to_string(world) + ".txt");
    return tables;
}

}  // namespace

const WorldTables& levelTexts() {
    static const WorldTables tables = load("levels");
    return tables;
}

const WorldTables& solutionTexts() {
    static const WorldTables tables = load("solutions");
    return tables;
}

const std::string& textAt(const WorldTables& tables, int world, int levelIndex) {
    // Static because the function returns a reference, which a local string would leave dangling.
    static const std::string empty;
    // A negative index is let through on purpose of the order: it throws below, while 160 or more
    // gives the empty text.
    if (world < 0 || world > 7 || levelIndex > 159) return empty;
    const std::vector<std::string>& table = tables[world];
    if (levelIndex < 0 || levelIndex >= static_cast<int>(table.size())) throw engine::IndexOutOfRangeException();
    return table[levelIndex];
}

}  // namespace catalogue_text
