/*
 * Checks how the game's configuration is put together in layers: the built-in values first, then
 * JSON files in the order given, then a key handed in from the environment. applyJson changes a
 * GameConfig in place, key by key, and returns how many problems it met, while load finds the
 * files and lays them over the built-in values. A refused key costs one log line and keeps its
 * value, so the tests compare both the resulting fields and the lines that engine::LogCapture
 * collected.
 */
#include "analytics/config/game_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.h"

namespace {

TEST(GameConfig, BuiltInValuesShipEmptyAddressesAndCompleteMilestoneTables) {
    engine::LogCapture log;
    GameConfig c = GameConfig::builtIn();
    EXPECT_EQ(c.remote.url, "");
    EXPECT_EQ(c.remote.key, "");
    EXPECT_EQ(c.analyticsEndpoint, "");
    EXPECT_EQ(c.attributionEndpoint, "");
    EXPECT_GT(c.remote.defKochavaTime, 0);
    const APIData& a = c.apiData;
    EXPECT_FALSE(a.kochavaTriggerLevelReached.empty());
    // The name tables may be longer than the trigger tables but not shorter, so an index into the
    // triggers is also a valid index into the names. With 5 triggers, 5 or 6 names pass and 4
    // fail.
    EXPECT_GE(a.kochavaTriggerLevelReachedEventname.size(), a.kochavaTriggerLevelReached.size());
    EXPECT_GE(a.FirebaseTriggeredLevelReachedEventname.size(), a.kochavaTriggerLevelReached.size());
    EXPECT_GE(a.kochavaTriggerSessionReachedEventname.size(), a.kochavaTriggerSessionReached.size());
    EXPECT_TRUE(log.lines().empty());
}

TEST(GameConfig, OverridesKeyByKeyAndLeavesTheRest) {
    GameConfig c = GameConfig::builtIn();
    // applyJson writes into c itself, so this copy is what the keys left out of the JSON are
    // compared with further down.
    const GameConfig before = c;
    int problems = GameConfig::applyJson(c,
                                         R"({"apiData": {"kochavaTime": 12.5, "kochavaTriggerLevelReached": [2, 4]},
                                             "remote": {"url": "http://127.0.0.1:9/", "defKochavaTime": 7},
                                             "analytics": {"endpoint": "http://127.0.0.1:9/a"}})",
                                         "test");
    EXPECT_EQ(problems, 0);
    EXPECT_FLOAT_EQ(c.apiData.kochavaTime, 12.5f);
    // An array replaces the built-in one whole: the result is exactly 2 and 4, with no built-in
    // trigger left behind them.
    EXPECT_EQ(c.apiData.kochavaTriggerLevelReached, (std::vector<int>{2, 4}));
    // The JSON has an apiData section without this key: naming a section must not reset the keys
    // it leaves out.
    EXPECT_EQ(c.apiData.kochavaID, before.apiData.kochavaID);
    EXPECT_EQ(c.remote.url, "http://127.0.0.1:9/");
    EXPECT_EQ(c.remote.defKochavaTime, 7);
    EXPECT_EQ(c.analyticsEndpoint, "http://127.0.0.1:9/a");
    EXPECT_EQ(c.attributionEndpoint, before.attributionEndpoint);
}

// Each bad file is one line naming the file and the key; the built-in value stays.
TEST(GameConfig, EachProblemIsOneLineNamingFileAndKey) {
    struct Case {
        const char* json;
        const char* line;
    };
    const Case cases[] = {
        {R"({"remote": {"defKochavaTime": "30"}})",
         "F: key \"remote.defKochavaTime\" must be an integer; the built-in value stays"},
        {R"({"remote": {"defKochavaTime": 3.5}})",
         "F: key \"remote.defKochavaTime\" must be an integer; the built-in value stays"},
        {R"({"remote": {"defKochavaTime": 4294967296}})",
         "F: key \"remote.defKochavaTime\" must be an integer; the built-in value stays"},
        {R"({"apiData": {"isAdEnabled": 1}})",
         "F: key \"apiData.isAdEnabled\" must be true or false; the built-in value stays"},
        {R"({"apiData": {"kochavaTriggerLevelReached": [1, "3"]}})",
         "F: key \"apiData.kochavaTriggerLevelReached\" must be an array of integers; the built-in value stays"},
        {R"({"apiData": {"kochavaTime": "soon"}})",
         "F: key \"apiData.kochavaTime\" must be a number; the built-in value stays"},
        {R"({"apiData": {"kochavaTime": 1e300}})",
         "F: key \"apiData.kochavaTime\" must be a number; the built-in value stays"},
        {R"({"remote": {"key": 42}})", "F: key \"remote.key\" must be a string; the built-in value stays"},
        {R"({"remote": {"token": "x"}})", "F: key \"remote.token\" is not a known key; the built-in value stays"},
        {R"({"ads": {}})", "F: key \"ads\" is not a known key; the built-in value stays"},
        {R"({"analytics": "http://x"})", "F: key \"analytics\" must be an object; the built-in value stays"},
        {R"({"remote": {"url": )", "F: not valid JSON; the built-in values stay"},
        {R"([1, 2])", "F: must hold a JSON object; the built-in values stay"},
        // Keys are the file's text: a line break, an escape sequence, a quote
        // or a backslash in one is shown escaped, inside the one line.
        {R"({"apiData": {"bad\nerror: forged": 1}})",
         R"(F: key "apiData.bad\nerror: forged" is not a known key; the built-in value stays)"},
        {R"({"x\u001b[2J\r": {}})", R"(F: key "x\x1b[2J\r" is not a known key; the built-in value stays)"},
        {R"({"apiData": {"a\"b\\c": 1}})", R"(F: key "apiData.a\"b\\c" is not a known key; the built-in value stays)"},
        {R"({"links": {"Link.StoreUrl": "https://x"}})", "F: key \"links.Link.StoreUrl\" is not a known key; the built-in value stays"},
        {R"({"links": {"StoreUrl": 3}})", "F: key \"links.StoreUrl\" must be a string; the built-in value stays"},
        {R"({"links": ["https://x"]})", "F: key \"links\" must be an object; the built-in value stays"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        // Made anew for every case, so the log holds the lines of this case alone.
        engine::LogCapture log;
        GameConfig c = GameConfig::builtIn();
        EXPECT_EQ(GameConfig::applyJson(c, k.json, "F"), 1);
        // ASSERT leaves the test when the count is wrong, which keeps lines()[0] below from
        // reading an empty list.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].text, k.line);
        // An untouched built-in config is the yardstick. The fields compared are ones that the
        // cases above try to set with a wrong type or an out-of-range number.
        GameConfig b = GameConfig::builtIn();
        EXPECT_EQ(c.remote.defKochavaTime, b.remote.defKochavaTime);
        EXPECT_EQ(c.remote.key, b.remote.key);
        EXPECT_EQ(c.apiData.isAdEnabled, b.apiData.isAdEnabled);
        EXPECT_EQ(c.apiData.kochavaTriggerLevelReached, b.apiData.kochavaTriggerLevelReached);
        EXPECT_EQ(c.apiData.kochavaTime, b.apiData.kochavaTime);
        EXPECT_TRUE(c.links.empty());
    }
}

TEST(GameConfig, DataFolderFileThenEnvironmentKey) {
    // The process id in the name keeps two test runs on one machine out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("tessaline-config-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // load finds a complete file.
        std::ofstream(dir / "game_config.json") << R"({"remote": {"url": "http://127.0.0.1:1/", "key": "fromfile"}})";
    }
    engine::LogCapture log;
    EXPECT_EQ(GameConfig::load(dir, nullptr).remote.key, "fromfile");
    // The environment's key wins over the file's, yet the url still comes from the file: the
    // override is for the one key, not the section.
    GameConfig withEnv = GameConfig::load(dir, "fromenv");
    EXPECT_EQ(withEnv.remote.key, "fromenv");
    EXPECT_EQ(withEnv.remote.url, "http://127.0.0.1:1/");
    EXPECT_EQ(GameConfig::load(dir / "missing", nullptr).remote.url, "");
    EXPECT_TRUE(log.lines().empty());
    std::filesystem::remove_all(dir);
}

// The browser's page file, then the data folder's: each overrides key by key,
// the links too; a missing file is no problem.
TEST(GameConfig, LayeredFilesOverrideKeyByKeyLinksIncluded) {
    auto dir = std::filesystem::temp_directory_path() / ("tessaline-config-layers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "page");
    std::ofstream(dir / "page" / "game_config.json")
        << R"({"analytics": {"endpoint": "http://127.0.0.1:2/e"},
               "links": {"StoreUrl": "https://store.invalid/t", "SupportEmail": "help@tessaline.invalid"}})";
    std::ofstream(dir / "game_config.json") << R"({"links": {"SupportEmail": "desk@tessaline.invalid"}})";
    engine::LogCapture log;
    // Later paths win. The page file sets the endpoint and both links, the second path does not
    // exist and is passed over, and the last file replaces SupportEmail while StoreUrl stays from
    // the page.
    GameConfig c = GameConfig::load({dir / "page" / "game_config.json", dir / "nowhere.json", dir / "game_config.json"}, nullptr);
    EXPECT_EQ(c.analyticsEndpoint, "http://127.0.0.1:2/e");
    EXPECT_EQ(c.links, (std::map<std::string, std::string>{{"StoreUrl", "https://store.invalid/t"},
                                                            {"SupportEmail", "desk@tessaline.invalid"}}));
    EXPECT_TRUE(log.lines().empty());
    std::filesystem::remove_all(dir);
}

TEST(GameConfig, MalformedDataFolderFileIsNamedInItsLine) {
    auto dir = std::filesystem::temp_directory_path() / ("tessaline-config-bad-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    { std::ofstream(dir / "game_config.json") << "{ not json"; }
    engine::LogCapture log;
    GameConfig c = GameConfig::load(dir, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    // Here load supplies the name at the start of the line, and it is the file's whole path rather
    // than the bare file name.
    EXPECT_EQ(log.lines()[0].text, (dir / "game_config.json").string() + ": not valid JSON; the built-in values stay");
    EXPECT_EQ(c.remote.defKochavaTime, GameConfig::builtIn().remote.defKochavaTime);
    std::filesystem::remove_all(dir);
}

}  // namespace
