#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "devtools/catalogue/catalogue_level.h"
#include "devtools/solve/budgeted_solve.h"
#include "engine/backend/headless.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "puzzle/search/covering_path_search.h"
#include "scene/scene.h"

// The scripted-session commands that need the game: entering a screen goes
// through the game's screen history (so the "Opening :" line and the previous
// screen are right), dumps carry the previous screen, and `search` runs the
// covering-path search on a board (what the browser's end-to-end test times).
// The screen named by the words of a `screen` line; throws for a name no
// screen has, so the check before the script runs catches it.
inline std::string scriptScreenName(const std::vector<std::string>& args) {
    std::string name;
    for (auto& w : args) name += (name.empty() ? "" : " ") + w;
    if (name.empty()) throw std::invalid_argument("usage: screen NAME");
    if (!engine::Registry::screen(name)) throw std::invalid_argument("unknown screen '" + name + "'");
    return name;
}

// The board of a `search` line (a level text); throws when it is none.
inline devtools::CatalogueLevel scriptSearchBoard(const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: search ROWS,COLUMNS,START,BLOCKED...");
    devtools::CatalogueLevel level = devtools::parseCatalogueLevel(args[0], "0");
    if (auto problem = devtools::boardProblem(level.rows, level.columns, level.start, level.blocked); !problem.empty())
        throw std::invalid_argument("invalid board: " + problem);
    return level;
}

// One log line: what the search with every check (the board's own) found.
inline void runScriptSearch(const std::vector<std::string>& args) {
    const devtools::CatalogueLevel b = scriptSearchBoard(args);
    puzzle::SearchLimits limits;
    limits.checks = puzzle::PruningChecks::all();
    const puzzle::SearchResult r = puzzle::searchCoveringPath(b.rows, b.columns, b.start, b.blocked, limits);
    const std::string found = r.outcome == puzzle::SearchOutcome::Found
                                  ? "a covering path of " + std::to_string(r.path.size()) + " cells"
                                  : "no covering path";
    engine::Log::info("Search " + std::to_string(b.rows) + " x " + std::to_string(b.columns) + ": " + found + ", " +
                      std::to_string(r.nodes) + " states, " + std::to_string(r.oracleSolves) + " SAT solves");
}

inline void registerGameScriptCommands() {
    engine::ScriptExtensions::addCommand(
        "screen",
        [](engine::Runtime& rt, const std::vector<std::string>& args) {
            Scene::loadLevel(scriptScreenName(args));
            rt.step(engine::headless::kFrameTime);  // the change takes effect at the end of this frame
        },
        [](const std::vector<std::string>& args) { scriptScreenName(args); });
    engine::ScriptExtensions::addCommand(
        "search", [](engine::Runtime&, const std::vector<std::string>& args) { runScriptSearch(args); },
        [](const std::vector<std::string>& args) { scriptSearchBoard(args); });
    engine::ScriptExtensions::addSection("previous", [](engine::Runtime&) { return nlohmann::json(Scene::PENULTIMATE_SCENE); });
}
