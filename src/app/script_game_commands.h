#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "scene/scene.h"

// The scripted-session commands that need the game: entering a screen goes
// through the game's screen history (so the "Opening :" line and the previous
// screen are right), and dumps carry the previous screen.
// The screen named by the words of a `screen` line; throws for a name no
// screen has, so the check before the script runs catches it.
inline std::string scriptScreenName(const std::vector<std::string>& args) {
    std::string name;
    for (auto& w : args) name += (name.empty() ? "" : " ") + w;
    if (name.empty()) throw std::invalid_argument("usage: screen NAME");
    if (!engine::Registry::screen(name)) throw std::invalid_argument("unknown screen '" + name + "'");
    return name;
}

inline void registerGameScriptCommands() {
    engine::ScriptExtensions::addCommand(
        "screen",
        [](engine::Runtime& rt, const std::vector<std::string>& args) {
            Scene::loadLevel(scriptScreenName(args));
            rt.step(engine::headless::kFrameTime);  // the change takes effect at the end of this frame
        },
        [](const std::vector<std::string>& args) { scriptScreenName(args); });
    engine::ScriptExtensions::addSection("previous", [](engine::Runtime&) { return nlohmann::json(Scene::PENULTIMATE_SCENE); });
}
