/*
 * Turns a source tree into a list of files with their include lines and judges it in two
 * independent ways, each reading the tree afresh. For breaches, a file and the headers it quotes
 * are placed on floors by folder and their levels compared. For circles, files are merged into
 * units, includes become edges of a graph, and groups that reach each other are collected.
 * Includes are read as plain text, so one inside an inactive #if counts too.
 */
#include "layering/include_floors.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Floor {
    int level;
    const char* name;
};

// The floors, from the ground up; a file includes from its own floor or
// below. A folder is placed by its longest listed prefix.
const std::map<std::string, Floor>& floors() {
    // A nested folder may sit on another floor than its parent, either way: puzzle/catalogue is
    // below puzzle, devtools/tool above devtools. The table is static because floorOf hands out
    // pointers into it.
    static const std::map<std::string, Floor> table = {
        {"engine", {0, "the engine"}},
        {"scene", {1, "the shared scene words"}},
        {"content", {2, "the built-in data"}},
        {"puzzle/catalogue", {2, "the built-in data"}},
        {"puzzle/search", {2, "the built-in data"}},
        {"corvane", {3, "the services"}},
        {"progress", {3, "the services"}},
        {"theme", {3, "the services"}},
        {"motion", {3, "the services"}},
        {"analytics", {3, "the services"}},
        {"art", {3, "the services"}},
        {"puzzle", {4, "the game parts"}},
        {"discdemo", {4, "the game parts"}},
        {"startup", {4, "the game parts"}},
        {"devtools", {4, "the game parts"}},
        {"screens", {5, "the screens"}},
        {"app", {6, "the programs"}},
        {"devtools/tool", {6, "the programs"}},
    };
    return table;
}

// The floor of a path relative to the source root (a file or an included
// header), or null when no listed folder holds it.
const Floor* floorOf(const std::string& path) {
    const Floor* found = nullptr;
    size_t longest = 0;
    // The slash check keeps a folder from matching a longer name that merely starts the same. For
    // puzzle/search/search.cpp both puzzle and puzzle/search match, and the longer one wins,
    // giving level 2.
    for (const auto& [folder, floor] : floors())
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/' &&
            folder.size() > longest) {
            found = &floor;
            longest = folder.size();
        }
    return found;
}

// The platform libraries only the engine may see.
bool isPlatformHeader(const std::string& header) {
    static const std::regex platform(R"(^(SDL2?/|SDL[_.A-Za-z0-9]*\.h$|sqlite3\.h$|curl/))");
    return std::regex_search(header, platform);
}

struct Include {
    int line;
    bool quoted;
    std::string header;
};

struct SourceFile {
    std::string path;  // relative to the source root
    std::vector<Include> includes;
};

std::vector<SourceFile> readTree(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<SourceFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
        // The generic form has forward slashes on every platform, which the folder prefixes rely
        // on.
        SourceFile file{fs::relative(entry.path(), root).generic_string(), {}};
        std::ifstream in(entry.path());
        std::string text;
        std::smatch m;
        for (int lineNo = 1; std::getline(in, text); ++lineNo)
            if (std::regex_search(text, m, include)) file.includes.push_back({lineNo, m[1] == "\"", m[2]});
        files.push_back(std::move(file));
    }
    // Directory order is unspecified; sorting keeps the reports in the same order on each run.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

std::string withoutExtension(const std::string& path) { return path.substr(0, path.rfind('.')); }

}  // namespace

std::string IncludeBreach::describe() const {
    return file + ":" + std::to_string(line) + ": " + header + " (" + rule + ")";
}

std::vector<IncludeBreach> findIncludeBreaches(const fs::path& sourceRoot) {
    std::vector<IncludeBreach> out;
    for (const SourceFile& file : readTree(sourceRoot)) {
        const Floor* own = floorOf(file.path);
        if (!own) {
            out.push_back({file.path, 0, "", "its folder is on no floor"});
            continue;
        }
        for (const Include& inc : file.includes) {
            auto breach = [&](const std::string& rule) { out.push_back({file.path, inc.line, inc.header, rule}); };
            if (!inc.quoted) {
                if (own->level > 0 && isPlatformHeader(inc.header))
                    breach("game code includes no SDL, SQLite or curl header");
                continue;
            }
            // A header in no listed folder has no target and passes. The second rule catches what
            // levels alone allow: devtools/tool is on level 6, above the screens, yet may not
            // include them.
            const Floor* target = floorOf(inc.header);
            if (target && target->level > own->level)
                breach(std::string(own->name) + " include nothing from " + target->name + " above them");
            else if (inc.header.starts_with("screens/") && !file.path.starts_with("screens/") &&
                     !file.path.starts_with("app/"))
                breach("only the screens and app/ include screen headers");
        }
    }
    return out;
}

std::vector<std::vector<std::string>> findIncludeCircles(const fs::path& sourceRoot) {
    const std::vector<SourceFile> files = readTree(sourceRoot);
    std::set<std::string> headers;
    for (const SourceFile& f : files)
        if (f.path.ends_with(".h")) headers.insert(withoutExtension(f.path));
    // A file belongs to the unit of its own header; a .cpp with none
    // ("brain_of_game_solver.cpp") to the longest header name it extends.
    auto unitOf = [&](const std::string& path) {
        std::string unit = withoutExtension(path);
        // For puzzle/board/brain_of_game_solver the loop drops _solver and finds brain_of_game. It
        // stops before cutting into a folder name, and a file with no matching header is then a
        // unit of its own.
        for (std::string probe = unit;; probe.erase(probe.rfind('_'))) {
            if (headers.count(probe)) return probe;
            if (probe.rfind('_') == std::string::npos || probe.rfind('_') < probe.rfind('/')) return unit;
        }
    };
    std::map<std::string, std::set<std::string>> edges;
    for (const SourceFile& f : files) {
        if (f.path.starts_with("engine/")) continue;
        const std::string from = unitOf(f.path);
        // Enters the unit even when it includes nothing, so every edge's target has an entry and
        // the walk below adds none while iterating over the map.
        edges[from];
        for (const Include& inc : f.includes)
            if (inc.quoted && headers.count(withoutExtension(inc.header)) && !inc.header.starts_with("engine/"))
                if (std::string to = unitOf(inc.header); to != from) edges[from].insert(to);
    }

    // Strongly connected groups (Tarjan's method) of more than one unit.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::vector<std::string>> circles;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        for (const std::string& w : edges[v]) {
            // A new unit is visited first, then hands back the lowest index it reaches. One seen
            // before counts only while still on the stack; off it, its group is finished and
            // cannot lead back to v.
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        // Equal values mean v was the first visited of its group, and what lies above it on the
        // stack belongs to it. With brain and builder including each other, builder gets low 0
        // from brain and stays stacked until brain pops both.
        if (low[v] != index[v]) return;
        std::vector<std::string> group;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            group.push_back(w);
        } while (w != v);
        if (group.size() > 1) {
            std::sort(group.begin(), group.end());
            circles.push_back(std::move(group));
        }
    };
    for (const auto& [unit, _] : edges)
        if (!index.count(unit)) visit(unit);
    std::sort(circles.begin(), circles.end());
    return circles;
}
