/*
 * Keeps the commands, dump sections and point words that were registered by name in one set of
 * static tables. The add methods fill it, the script runner reads it, and registering a name again
 * replaces the earlier entry. Command and point lookups return pointers into the maps, which stay
 * valid when other names are added; nothing here takes a lock.
 */
#include "engine/script/script_extensions.h"

#include <map>

namespace engine {
namespace {
struct Tables {
    std::map<std::string, ScriptExtensions::Command> commands;
    // A vector, so that sections are handed out in the order they were registered.
    std::vector<std::pair<std::string, ScriptExtensions::Section>> sections;
    std::map<std::string, ScriptExtensions::PointResolver> points;
    std::map<std::string, ScriptExtensions::Check> commandChecks, pointChecks;
};

// Registration stores an empty function when no check was given; calling it would throw, so it
// counts as none.
const ScriptExtensions::Check* lookUp(const std::map<std::string, ScriptExtensions::Check>& checks, const std::string& key) {
    auto it = checks.find(key);
    return it == checks.end() || !it->second ? nullptr : &it->second;
}
// Built on first use, so registration objects in other source files can call in during static
// initialization.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

void ScriptExtensions::addCommand(const std::string& name, Command c, Check check) {
    tables().commands[name] = std::move(c);
    tables().commandChecks[name] = std::move(check);
}
void ScriptExtensions::addSection(const std::string& name, Section s) {
    // A second registration under the same name replaces the first.
    for (auto& [existing, section] : tables().sections)
        if (existing == name) {
            section = std::move(s);
            return;
        }
    tables().sections.emplace_back(name, std::move(s));
}
void ScriptExtensions::addPointResolver(const std::string& word, PointResolver r, Check check) {
    tables().points[word] = std::move(r);
    tables().pointChecks[word] = std::move(check);
}

const ScriptExtensions::Command* ScriptExtensions::command(const std::string& name) {
    auto it = tables().commands.find(name);
    return it == tables().commands.end() ? nullptr : &it->second;
}
const ScriptExtensions::PointResolver* ScriptExtensions::pointResolver(const std::string& word) {
    auto it = tables().points.find(word);
    return it == tables().points.end() ? nullptr : &it->second;
}
const ScriptExtensions::Check* ScriptExtensions::commandCheck(const std::string& name) {
    return lookUp(tables().commandChecks, name);
}
const ScriptExtensions::Check* ScriptExtensions::pointCheck(const std::string& word) {
    return lookUp(tables().pointChecks, word);
}
std::vector<std::pair<std::string, ScriptExtensions::Section>> ScriptExtensions::sections() { return tables().sections; }

}  // namespace engine
