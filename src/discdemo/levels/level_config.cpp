#include "discdemo/levels/level_config.h"

#include "content/embedded.h"
#include "engine/errors.h"

namespace {

std::vector<std::string> readLevelList() {
    const std::string_view text = embeddedContent("disc_levels.txt");
    std::vector<std::string> levels;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(from, end - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) levels.emplace_back(line);
        from = end + 1;
    }
    return levels;
}

}  // namespace

const std::vector<std::string>& LevelConfig::levelInformation() {
    static const std::vector<std::string> levels = readLevelList();
    return levels;
}

LevelModel LevelConfig::GetLevelData(int levelIndex) {
    const std::vector<std::string>& levels = levelInformation();
    if (levelIndex < 0 || levelIndex >= static_cast<int>(levels.size())) throw engine::IndexOutOfRangeException();
    return LevelModel(levels[levelIndex]);
}

int LevelConfig::getTotalLevelCount() { return static_cast<int>(levelInformation().size()); }
