/*
 * Turns JSON texts into the values a run is configured with, by matching each section and name
 * against a table of readers that check the type before they write. The built-in text is applied
 * first to an empty config, and each file is then applied over a copy of that result, so a later
 * file wins key by key and a refused value keeps what was there. The link section bypasses the
 * table, because its names go into a map. The active values live in two function-local statics,
 * the run's config and the shared tuning record, which are separate copies that the reset hook and
 * `use` set together.
 */
#include "analytics/config/game_config.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/embedded.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/text/log_text.h"

namespace {

using nlohmann::json;

// Reads one value of a known key into the config; returns the expected type
// when the JSON value does not fit it.
using Reader = std::function<const char*(GameConfig&, const json&)>;

// True only for JSON integers an int can hold. The unsigned case comes first, so that a value
// above the long long range is compared as it is and not wrapped by a signed conversion.
// 2147483647 passes, while 2147483648 and 3.0 are refused.
bool isInt(const json& v) {
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= unsigned(INT_MAX);
    return v.is_number_integer() && v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
}

// Binds a pointer to member, so one reader body serves every field of the same type. A null result
// means the value was stored; otherwise the text completes the message "must be …".
Reader boolean(bool APIData::* field) {
    return [field](GameConfig& c, const json& v) -> const char* {
        if (!v.is_boolean()) return "true or false";
        c.apiData.*field = v.get<bool>();
        return nullptr;
    };
}
Reader text(std::string GameConfig::* part) {
    return [part](GameConfig& c, const json& v) -> const char* {
        if (!v.is_string()) return "a string";
        c.*part = v.get<std::string>();
        return nullptr;
    };
}
Reader apiText(std::string APIData::* field) {
    return [field](GameConfig& c, const json& v) -> const char* {
        if (!v.is_string()) return "a string";
        c.apiData.*field = v.get<std::string>();
        return nullptr;
    };
}
// The list is gathered aside and moved in only when every element fits. [1, 2, "x"] therefore
// leaves the earlier list whole, while an empty array is accepted and clears it.
Reader ints(std::vector<int> APIData::* field) {
    return [field](GameConfig& c, const json& v) -> const char* {
        if (!v.is_array()) return "an array of integers";
        std::vector<int> out;
        for (auto& e : v) {
            if (!isInt(e)) return "an array of integers";
            out.push_back(e.get<int>());
        }
        c.apiData.*field = std::move(out);
        return nullptr;
    };
}
Reader texts(std::vector<std::string> APIData::* field) {
    return [field](GameConfig& c, const json& v) -> const char* {
        if (!v.is_array()) return "an array of strings";
        std::vector<std::string> out;
        for (auto& e : v) {
            if (!e.is_string()) return "an array of strings";
            out.push_back(e.get<std::string>());
        }
        c.apiData.*field = std::move(out);
        return nullptr;
    };
}

struct Key {
    const char* section;
    const char* name;
    Reader read;
};

// Built on the first call, so it is ready even if a caller runs during static initialisation. A
// new key needs only a row here, since both lookups below scan this table.
const std::vector<Key>& keys() {
    static const std::vector<Key> table = {
        {"apiData", "isAdEnabled", boolean(&APIData::isAdEnabled)},
        {"apiData", "isKochavaEnabled", boolean(&APIData::isKochavaEnabled)},
        {"apiData", "isChartboostEnabled", boolean(&APIData::isChartboostEnabled)},
        {"apiData", "kochavaID", apiText(&APIData::kochavaID)},
        {"apiData", "kochavaTime",
         [](GameConfig& c, const json& v) -> const char* {
             // Seconds of a minute are compared with it: a value no float holds
             // (it would read as infinity) is refused like a wrong type.
             if (!v.is_number() || !std::isfinite(v.get<float>())) return "a number";
             c.apiData.kochavaTime = v.get<float>();
             return nullptr;
         }},
        {"apiData", "kochavaTriggerSessionReached", ints(&APIData::kochavaTriggerSessionReached)},
        {"apiData", "kochavaTriggerSessionReachedEventname", texts(&APIData::kochavaTriggerSessionReachedEventname)},
        {"apiData", "kochavaTriggerLevelReached", ints(&APIData::kochavaTriggerLevelReached)},
        {"apiData", "kochavaTriggerLevelReachedEventname", texts(&APIData::kochavaTriggerLevelReachedEventname)},
        {"apiData", "FirebaseTriggeredLevelReached", ints(&APIData::FirebaseTriggeredLevelReached)},
        {"apiData", "FirebaseTriggeredLevelReachedEventname", texts(&APIData::FirebaseTriggeredLevelReachedEventname)},
        {"apiData", "interstitialAndroidAdID", apiText(&APIData::interstitialAndroidAdID)},
        {"apiData", "rewardedAndroidAdID", apiText(&APIData::rewardedAndroidAdID)},
        {"apiData", "appOpenAndroidAdID", apiText(&APIData::appOpenAndroidAdID)},
        {"remote", "url",
         [](GameConfig& c, const json& v) -> const char* {
             if (!v.is_string()) return "a string";
             c.remote.url = v.get<std::string>();
             return nullptr;
         }},
        {"remote", "key",
         [](GameConfig& c, const json& v) -> const char* {
             if (!v.is_string()) return "a string";
             c.remote.key = v.get<std::string>();
             return nullptr;
         }},
        {"remote", "defKochavaTime",
         [](GameConfig& c, const json& v) -> const char* {
             if (!isInt(v)) return "an integer";
             c.remote.defKochavaTime = v.get<int>();
             return nullptr;
         }},
        {"analytics", "endpoint", text(&GameConfig::analyticsEndpoint)},
        {"attribution", "endpoint", text(&GameConfig::attributionEndpoint)},
    };
    return table;
}

// The pointer refers into the static table, so it stays valid after the call; null means that the
// section has no such name.
const Key* findKey(const std::string& section, const std::string& name) {
    for (auto& k : keys())
        if (section == k.section && name == k.name) return &k;
    return nullptr;
}

// Asked before a section's body is read, so a misspelt section is reported once and not once for
// each key inside it.
bool knownSection(const std::string& section) {
    for (auto& k : keys())
        if (section == k.section) return true;
    return false;
}

GameConfig& runConfig() {
    static GameConfig config = GameConfig::builtIn();
    return config;
}

engine::ResetRegistration reset([] { GameConfig::use(GameConfig::builtIn()); });

}  // namespace

// Starts as a copy of the built-in record and keeps one address from then on, so pointers taken to
// it survive `use`. A value written here at run time does not reach `forRun().apiData`.
APIData& APIData::shared() {
    static APIData data = GameConfig::builtIn().apiData;
    return data;
}

// The embedded text is parsed once, and each caller gets its own copy to change. Keys the text
// leaves out keep the defaults of the struct.
GameConfig GameConfig::builtIn() {
    static const GameConfig config = [] {
        GameConfig c;
        applyJson(c, embeddedContent("game_config.json"), "built-in game_config.json");
        return c;
    }();
    return config;
}

int GameConfig::applyJson(GameConfig& base, std::string_view text, const std::string& source) {
    // With exceptions turned off, malformed text gives a discarded value, which is tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        engine::Log::error(source + ": not valid JSON; the built-in values stay");
        return 1;
    }
    if (!doc.is_object()) {
        engine::Log::error(source + ": must hold a JSON object; the built-in values stay");
        return 1;
    }
    int problems = 0;
    // Logs the key's path and a fixed phrase but not the refused value, so the content of
    // `remote.key` stays out of the log.
    auto problem = [&](const std::string& key, const std::string& what) {
        // The key is the file's text: quoted and escaped, so it cannot break the line.
        engine::Log::error(source + ": key " + engine::log_text::quoted(key) + " " + what + "; the built-in value stays");
        ++problems;
    };
    for (auto& [section, body] : doc.items()) {
        // A "links" entry that is not an object falls through to the object check below. That is
        // why the unknown-section test exempts the name, which has no row in the table.
        if (section == "links" && body.is_object()) {
            for (auto& [name, value] : body.items()) {
                const auto& names = linkNames();
                if (std::find(names.begin(), names.end(), name) == names.end()) problem("links." + name, "is not a known key");
                else if (!value.is_string()) problem("links." + name, "must be a string");
                else base.links[name] = value.get<std::string>();
            }
            continue;
        }
        if (section != "links" && !knownSection(section)) {
            problem(section, "is not a known key");
            continue;
        }
        if (!body.is_object()) {
            problem(section, "must be an object");
            continue;
        }
        for (auto& [name, value] : body.items()) {
            const std::string path = section + "." + name;
            const Key* key = findKey(section, name);
            if (!key) {
                problem(path, "is not a known key");
                continue;
            }
            // Readers write only a value that fits, so a refused one leaves base as it was.
            if (const char* expected = key->read(base, value)) problem(path, std::string("must be ") + expected);
        }
    }
    return problems;
}

GameConfig GameConfig::load(const std::vector<std::filesystem::path>& files, const char* envKey) {
    GameConfig config = builtIn();
    for (const std::filesystem::path& file : files) {
        // The error_code form does not throw; a path that cannot be examined counts as absent and
        // is skipped.
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::stringstream body;
        // An empty file gives empty text, which `applyJson` reports as invalid JSON without
        // changing the config.
        if (in.is_open()) body << in.rdbuf();
        if (!in.is_open() || in.bad()) engine::Log::error(file.string() + ": cannot be read; the values before it stay");
        else applyJson(config, body.str(), file.string());
    }
    // Applied after the files, so it overrides a key set in them. Only null leaves their key in
    // place; an empty string replaces it.
    if (envKey) config.remote.key = envKey;
    return config;
}

const std::vector<std::string>& GameConfig::linkNames() {
    static const std::vector<std::string> names = {
        "StoreUrl",     "SupportEmail", "FacebookPage", "TwitterPage",  "YoutubePage",
        "LinkedInPage", "DeveloperPage", "MoreGames",   "PrivacyPolicyUrl", "Collaborate",
        "SpindraStore", "SpindraUrl",   "ShareUrl",
    };
    return names;
}

GameConfig& GameConfig::forRun() { return runConfig(); }

// Assigns in place, so references from `forRun` and `shared` stay valid and see the new values. A
// `kochavaTime` written during the run is replaced too.
void GameConfig::use(const GameConfig& config) {
    runConfig() = config;
    APIData::shared() = config.apiData;
}
