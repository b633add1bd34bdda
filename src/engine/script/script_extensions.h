#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

// Lets the game add commands and dump sections to scripted sessions without
// the runtime knowing the game. A command gets its arguments (the words after
// the command name) and throws std::invalid_argument with a short reason for
// a bad argument; the runner reports it with the script line.
class ScriptExtensions {
public:
    using Command = std::function<void(Runtime&, const std::vector<std::string>& args)>;
    using Section = std::function<nlohmann::json(Runtime&)>;
    // A point given by an extension word, e.g. "cell 7" for tap/down/move:
    // returns true and sets the world x, y when it knows the word.
    using PointResolver = std::function<bool(Runtime&, const std::vector<std::string>& args, float& x, float& y)>;

    static void addCommand(const std::string& name, Command c);
    static void addSection(const std::string& name, Section s);
    static void addPointResolver(const std::string& word, PointResolver r);

    static const Command* command(const std::string& name);
    static const PointResolver* pointResolver(const std::string& word);
    static std::vector<std::pair<std::string, Section>> sections();
};

struct ScriptCommandRegistration {
    ScriptCommandRegistration(const std::string& n, ScriptExtensions::Command c) { ScriptExtensions::addCommand(n, std::move(c)); }
};
struct ScriptSectionRegistration {
    ScriptSectionRegistration(const std::string& n, ScriptExtensions::Section s) { ScriptExtensions::addSection(n, std::move(s)); }
};
struct ScriptPointRegistration {
    ScriptPointRegistration(const std::string& w, ScriptExtensions::PointResolver r) { ScriptExtensions::addPointResolver(w, std::move(r)); }
};

}  // namespace engine
