// A scripted session of the real game against a loopback server: the data
// folder's game_config.json points the analytics, attribution and remote
// threshold addresses at it; after the run the server holds the level's
// events with their parameters, and the threshold was asked for with the key.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/loopback_server.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Received {
    std::vector<nlohmann::json> analytics, attribution;
    const nlohmann::json* find(const std::vector<nlohmann::json>& events, const std::string& name) const {
        for (auto& e : events)
            if (e["name"] == name) return &e;
        return nullptr;
    }
};

TEST(AnalyticsSession, ALevelCompletedReachesTheServerWithItsParameters) {
    const std::string key = "k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0";
    std::mutex lock;
    Received got;
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        if (r.method == "GET") return LoopbackServer::Reply::with(200, R"({"Time": 12})");
        nlohmann::json doc = nlohmann::json::parse(r.body, nullptr, false);
        std::lock_guard<std::mutex> hold(lock);
        auto& into = r.target == "/analytics" ? got.analytics : got.attribution;
        if (doc.is_object())
            for (auto& e : doc["events"]) into.push_back(e);
        return LoopbackServer::Reply::with(200, "{}");
    });

    fs::path dir = fs::temp_directory_path() / ("tessaline-session-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    nlohmann::json config = {
        {"apiData", {{"kochavaTime", 59}}},  // 59: every first run registers, whatever the clock says
        {"remote", {{"url", server.url("/db/")}}},
        {"analytics", {{"endpoint", server.url("/analytics")}}},
        {"attribution", {{"endpoint", server.url("/attribution")}}},
    };
    std::ofstream(dir / "game_config.json") << config.dump(2);

    fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "tessaline";
    ASSERT_TRUE(fs::exists(game)) << game;
    std::string script = std::string(TESSALINE_SOURCE_DIR) + "/tests/analytics/scripts/analytics_session.txt";
    std::string dataDir = dir.string();
    std::vector<std::string> args = {game.string(), "--headless", "--script", script, "--data-dir", dataDir};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"TESSALINE_REMOTE_KEY=" + key, "SDL_VIDEODRIVER=offscreen",
                                    "SDL_AUDIODRIVER=dummy"};
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    std::string out = (dir / "session.out").string();
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, game.c_str(), &files, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::ifstream log(out);
    std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find(key), std::string::npos) << "the key is never logged";

    std::lock_guard<std::mutex> hold(lock);
    const nlohmann::json* start = got.find(got.analytics, "LevelStart");
    ASSERT_NE(start, nullptr) << output;
    EXPECT_EQ((*start)["params"], nlohmann::json({{"LevelNumber", 0}}));
    EXPECT_EQ((*start)["session"], 1);
    EXPECT_EQ((*start)["install"].get<std::string>().size(), 32u);
    for (const char* name : {"login", "Kochava_Init", "LevelReached1"})
        EXPECT_NE(got.find(got.analytics, name), nullptr) << name;
    for (const char* name : {"AppGuidDevice", "Start", "Session1", "Level1"})
        EXPECT_NE(got.find(got.attribution, name), nullptr) << name;
    EXPECT_EQ((*got.find(got.attribution, "Start"))["params"],
              nlohmann::json({{"device", "kotessaline-android"}, {"editor", "kotessaline-android"}}));
    EXPECT_EQ((*start)["install"], (*got.find(got.attribution, "Start"))["install"]);

    // The remote threshold was asked for once, with the key in the query only.
    int gets = 0;
    for (auto& r : server.requests())
        if (r.method == "GET") {
            ++gets;
            EXPECT_EQ(r.target, "/db//.json?auth=" + key);
        }
    EXPECT_EQ(gets, 1);
    // The key never reaches the settings store's file.
    std::ifstream store(dir / "prefs.sqlite", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(store)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(key), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
