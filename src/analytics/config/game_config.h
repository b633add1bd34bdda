#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "analytics/config/api_data.h"

// Deploy-time values: the tuning record, the remote fetch's address, access
// key and fallback, and the two event delivery addresses. Built in from
// content/game_config.json, overridden key by key by game_config.json in the
// data folder, the access key also by TESSALINE_REMOTE_KEY. Reading and
// checking live here; the components that use the values read `forRun()`.
struct GameConfig {
    APIData apiData;
    struct Remote {
        std::string url;
        std::string key;  // secret: never logged, never stored
        int defKochavaTime = 0;
    } remote;
    std::string analyticsEndpoint;
    std::string attributionEndpoint;

    // The values built into the binary.
    static GameConfig builtIn();
    // Applies a JSON text over `base`, key by key. Each problem (malformed
    // text, unknown key, wrong type) is one log line naming `source` and the
    // key; the value in `base` stays. Returns the number of problems.
    static int applyJson(GameConfig& base, std::string_view json, const std::string& source);
    // Built-in values, then `dataFolder`/game_config.json when it exists, then
    // the access key from the environment (`envKey` is its value, or null).
    static GameConfig load(const std::filesystem::path& dataFolder, const char* envKey);

    // The values of this run; a fresh runtime starts from the built-in ones.
    static GameConfig& forRun();
    // Makes `config` this run's values, the shared tuning record included.
    static void use(const GameConfig& config);
};
