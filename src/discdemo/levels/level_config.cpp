/*
 * Reads the embedded level lines once and parses a line into a LevelModel each time a level is
 * asked for, so a malformed line shows up only when its own level is requested.
 */
#include "discdemo/levels/level_config.h"

#include "puzzle/catalogue/catalogue_text.h"
#include "engine/errors.h"

namespace {

std::vector<std::string> readLevelList() {
    std::vector<std::string> levels = catalogue_text::embeddedLines("disc_levels.txt");
    // Empty lines are dropped before anything is indexed, so a level's index counts only the lines
    // that hold text.
    std::erase_if(levels, [](const std::string& line) { return line.empty(); });
    return levels;
}

}  // namespace

const std::vector<std::string>& LevelConfig::levelInformation() {
    // Filled on the first call and never changed after, so references to the list stay valid for
    // the run.
    static const std::vector<std::string> levels = readLevelList();
    return levels;
}

LevelModel LevelConfig::GetLevelData(int levelIndex) {
    const std::vector<std::string>& levels = levelInformation();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) throw engine::IndexOutOfRangeException();
    return LevelModel(levels[levelIndex]);
}

int LevelConfig::getTotalLevelCount() { return static_cast<int>(levelInformation().size()); }
