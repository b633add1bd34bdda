#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "screens/scene.h"

// The scripted-session commands that need the game: entering a screen goes
// through the game's screen history (so the "Opening :" line and the previous
// screen are right), and dumps carry the previous screen.
inline void registerGameScriptCommands() {
    engine::ScriptExtensions::addCommand("screen", [](engine::Runtime& rt, const std::vector<std::string>& args) {
        std::string name;
        for (auto& w : args) name += (name.empty() ? "" : " ") + w;
        if (name.empty()) throw std::invalid_argument("usage: screen NAME");
        if (!engine::Registry::screen(name)) throw std::invalid_argument("unknown screen '" + name + "'");
        Scene::loadLevel(name);
        rt.step(engine::headless::kFrameTime);  // the change takes effect at the end of this frame
    });
    engine::ScriptExtensions::addSection("previous", [](engine::Runtime&) { return nlohmann::json(Scene::PENULTIMATE_SCENE); });
}
