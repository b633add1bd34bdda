#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/config/api_data.h"

// Deploy-time values: the tuning record, the remote fetch's address, access
// key and fallback, the two event delivery addresses and the link addresses.
// Built in from content/game_config.json, overridden key by key by the files
// the run names (the page's own beside index.html in the browser, then the
// data folder's), the access key also by TESSALINE_REMOTE_KEY. Reading and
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
    // Link addresses by the name of their setting without "Link." ("StoreUrl"):
    // the default of that setting, so a stored value still wins.
    std::map<std::string, std::string> links;

    // The names "links" may hold.
    static const std::vector<std::string>& linkNames();
    // The values built into the binary.
    static GameConfig builtIn();
    // Applies a JSON text over `base`, key by key. Each problem (malformed
    // text, unknown key, wrong type) is one log line naming `source` and the
    // key; the value in `base` stays. Returns the number of problems.
    static int applyJson(GameConfig& base, std::string_view json, const std::string& source);
    // Built-in values, then each of `files` that exists, in order, then the
    // access key from the environment (`envKey` is its value, or null).
    static GameConfig load(const std::vector<std::filesystem::path>& files, const char* envKey);
    static GameConfig load(const std::filesystem::path& dataFolder, const char* envKey) {
        return load(std::vector<std::filesystem::path>{dataFolder / "game_config.json"}, envKey);
    }

    // The values of this run; a fresh runtime starts from the built-in ones.
    static GameConfig& forRun();
    // Makes `config` this run's values, the shared tuning record included.
    static void use(const GameConfig& config);
};
