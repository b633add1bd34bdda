#include "layering/include_floors.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Folders allowed to include the screens: the screens themselves and the
// program that starts them.
bool mayIncludeScreens(const std::string& folder) { return folder == "screens" || folder == "app"; }

// The platform libraries only the engine may see.
bool isPlatformHeader(const std::string& header) {
    static const std::regex platform(R"(^(SDL2?/|SDL[_.A-Za-z0-9]*\.h$|sqlite3\.h$|curl/))");
    return std::regex_search(header, platform);
}

std::string firstComponent(const std::string& path) { return path.substr(0, path.find('/')); }

void checkLine(const std::string& file, const std::string& folder, int lineNo, const std::string& text,
               std::vector<IncludeBreach>& out) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::smatch m;
    if (!std::regex_search(text, m, include)) return;
    const bool quoted = m[1] == "\"";
    const std::string header = m[2];
    const std::string target = firstComponent(header);
    auto breach = [&](const std::string& rule) { out.push_back({file, lineNo, header, rule}); };

    if (quoted && target == "screens" && !mayIncludeScreens(folder))
        breach("only the screens and the program include screen headers");
    if (quoted && folder == "engine" && target != "engine") breach("the engine includes no game header");
    if (quoted && folder == "scene" && target != "scene" && target != "engine")
        breach("the scene words include only the engine and each other");
    if (!quoted && folder != "engine" && isPlatformHeader(header))
        breach("game code includes no SDL, SQLite or curl header");
}

}  // namespace

std::string IncludeBreach::describe() const {
    return file + ":" + std::to_string(line) + ": " + header + " (" + rule + ")";
}

std::vector<IncludeBreach> findIncludeBreaches(const fs::path& sourceRoot) {
    std::vector<IncludeBreach> out;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourceRoot)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp" || ext == ".hpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& path : files) {
        const std::string file = fs::relative(path, sourceRoot).generic_string();
        const std::string folder = firstComponent(file);
        std::ifstream in(path);
        std::string text;
        for (int lineNo = 1; std::getline(in, text); ++lineNo) checkLine(file, folder, lineNo, text, out);
    }
    return out;
}
