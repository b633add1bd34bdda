#include "engine/script/script_extensions.h"

#include <map>

namespace engine {
namespace {
struct Tables {
    std::map<std::string, ScriptExtensions::Command> commands;
    std::vector<std::pair<std::string, ScriptExtensions::Section>> sections;
    std::map<std::string, ScriptExtensions::PointResolver> points;
};
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

void ScriptExtensions::addCommand(const std::string& name, Command c) { tables().commands[name] = std::move(c); }
void ScriptExtensions::addSection(const std::string& name, Section s) {
    // A second registration under the same name replaces the first.
    for (auto& [existing, section] : tables().sections)
        if (existing == name) {
            section = std::move(s);
            return;
        }
    tables().sections.emplace_back(name, std::move(s));
}
void ScriptExtensions::addPointResolver(const std::string& word, PointResolver r) { tables().points[word] = std::move(r); }

const ScriptExtensions::Command* ScriptExtensions::command(const std::string& name) {
    auto it = tables().commands.find(name);
    return it == tables().commands.end() ? nullptr : &it->second;
}
const ScriptExtensions::PointResolver* ScriptExtensions::pointResolver(const std::string& word) {
    auto it = tables().points.find(word);
    return it == tables().points.end() ? nullptr : &it->second;
}
std::vector<std::pair<std::string, ScriptExtensions::Section>> ScriptExtensions::sections() { return tables().sections; }

}  // namespace engine
