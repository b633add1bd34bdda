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
// a bad argument; the runner reports it with the script line. A command or
// point word may also give a check of its arguments alone, which the runner
// runs over the whole script before the first line, so a bad argument on a
// late line stops the script before anything ran (and was saved).
class ScriptExtensions {
public:
    using Command = std::function<void(Runtime&, const std::vector<std::string>& args)>;
    using Section = std::function<nlohmann::json(Runtime&)>;
    // A point given by an extension word, e.g. "cell 7" for tap/down/move:
    // returns true and sets the world x, y when it knows the word.
    using PointResolver = std::function<bool(Runtime&, const std::vector<std::string>& args, float& x, float& y)>;
    // Throws std::invalid_argument when the arguments can never be right.
    using Check = std::function<void(const std::vector<std::string>& args)>;

    static void addCommand(const std::string& name, Command c, Check check = {});
    static void addSection(const std::string& name, Section s);
    static void addPointResolver(const std::string& word, PointResolver r, Check check = {});

    static const Command* command(const std::string& name);
    static const PointResolver* pointResolver(const std::string& word);
    // The up-front checks; null when the command or word has none.
    static const Check* commandCheck(const std::string& name);
    static const Check* pointCheck(const std::string& word);
    static std::vector<std::pair<std::string, Section>> sections();
};

struct ScriptCommandRegistration {
    ScriptCommandRegistration(const std::string& n, ScriptExtensions::Command c, ScriptExtensions::Check check = {}) {
        ScriptExtensions::addCommand(n, std::move(c), std::move(check));
    }
};
struct ScriptSectionRegistration {
    ScriptSectionRegistration(const std::string& n, ScriptExtensions::Section s) { ScriptExtensions::addSection(n, std::move(s)); }
};
struct ScriptPointRegistration {
    ScriptPointRegistration(const std::string& w, ScriptExtensions::PointResolver r, ScriptExtensions::Check check = {}) {
        ScriptExtensions::addPointResolver(w, std::move(r), std::move(check));
    }
};

}  // namespace engine
