/*
 * Keeps the screen, template and reset-hook tables that all callers share. Adding a screen or
 * template under a name already taken replaces the earlier one, while hooks pile up and run in the
 * order they were added.
 */
#include "engine/registry.h"

namespace engine {
namespace {
struct Tables {
    std::map<std::string, ScreenBuilder> screens;
    std::map<std::string, Template> templates;
    std::vector<std::function<void()>> resets;
};
// Built on first use, so registrations from static initialisers in other files work whatever order
// those files are initialised in.
Tables& tables() {
    static Tables t;
    return t;
}
}  // namespace

void Registry::addScreen(const std::string& name, ScreenBuilder b) { tables().screens[name] = std::move(b); }
void Registry::addTemplate(const std::string& name, TemplateBuilder b) {
    tables().templates[name] = Template{name, std::move(b)};
}
// Returns null for an unknown name. The pointer stays valid as more screens are added, because map
// entries do not move.
const ScreenBuilder* Registry::screen(const std::string& name) {
    auto& s = tables().screens;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}
const Template* Registry::findTemplate(const std::string& name) {
    auto& t = tables().templates;
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}
std::vector<std::string> Registry::screenNames() {
    std::vector<std::string> out;
    for (auto& [n, b] : tables().screens) out.push_back(n);
    return out;
}
void Registry::addResetHook(std::function<void()> hook) { tables().resets.push_back(std::move(hook)); }
void Registry::runResetHooks() {
    for (auto& h : tables().resets) h();
}

}  // namespace engine
