// Scripted sessions of the real game against a loopback server: the data
// folder's game_config.json points the analytics, attribution and remote
// threshold addresses at it. One run completes a level and the server holds
// its events with their parameters; another is killed with its batches in
// flight and the next run delivers what it left.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "support/game_child.h"
#include "support/loopback_server.h"

namespace {

namespace fs = std::filesystem;
using Reply = LoopbackServer::Reply;

// The tests pass this value to the game through its environment and then search the output and the
// store file for it.
const std::string kKey = "k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0k0";

std::string script(const std::string& name) {
    return std::string(TESSALINE_SOURCE_DIR) + "/tests/analytics/scripts/" + name;
}

// Binary mode keeps the bytes as they are, which matters for the searches in the store file. A
// file that cannot be opened gives an empty string.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Events posted to the server, by channel ("/analytics", "/attribution").
struct Received {
    std::mutex lock;
    std::map<std::string, std::vector<nlohmann::json>> byChannel;
    // take locks for itself because it is called from the server's handler, while the test reads
    // the same lists.
    void take(const LoopbackServer::Request& r) {
        // With exceptions turned off, a malformed body parses to a discarded value, which is not
        // an object, so it adds no events.
        nlohmann::json doc = nlohmann::json::parse(r.body, nullptr, false);
        std::lock_guard<std::mutex> hold(lock);
        if (doc.is_object())
            for (auto& e : doc["events"]) byChannel[r.target].push_back(e);
    }
    // The caller must hold the lock, and keep it while using the result: the pointer leads into a
    // vector that a further take could reallocate. An unknown channel gets an empty list and
    // yields null.
    const nlohmann::json* find(const std::string& channel, const std::string& name) {
        for (auto& e : byChannel[channel])
            if (e["name"] == name) return &e;
        return nullptr;
    }
};

struct DataFolder {
    fs::path dir;
    explicit DataFolder(const LoopbackServer& server, const std::string& tag) {
        // The process id keeps test processes that run at the same time in separate folders.
        // Whatever an earlier process with the same id left there is removed first, so each test
        // starts without a store.
        dir = fs::temp_directory_path() / ("tessaline-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        point(server);
    }
    ~DataFolder() { fs::remove_all(dir); }
    // Rewrites only the configuration, so the folder can be turned to another server while its
    // store stays as it is.
    void point(const LoopbackServer& server) const {
        nlohmann::json config = {
            {"apiData", {{"kochavaTime", 59}}},  // 59: every first run registers, whatever the clock says
            {"remote", {{"url", server.url("/db/")}}},
            {"analytics", {{"endpoint", server.url("/analytics")}}},
            {"attribution", {{"endpoint", server.url("/attribution")}}},
        };
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a game is started on it.
        std::ofstream(dir / "game_config.json") << config.dump(2);
    }
    std::vector<std::string> args(const std::string& scriptName) const {
        return {"--headless", "--script", script(scriptName), "--data-dir", dir.string()};
    }
    std::string out(const std::string& name) const { return (dir / name).string(); }
};

// Rows of the outbox table in the store, read beside the running game.
struct OutboxRow {
    std::string channel, name, params;
    long long time;
    // Ordering by all four fields lets a row serve as a map key; two events count as the same one
    // only when channel, name, parameters and time all agree.
    bool operator<(const OutboxRow& o) const {
        return std::tie(channel, name, params, time) < std::tie(o.channel, o.name, o.params, o.time);
    }
};
// If the store cannot be opened or has no such table yet, the result is empty and levelsPlayed
// keeps its value, so a caller can poll while the game is still starting.
std::vector<OutboxRow> outboxRows(const fs::path& store, int* levelsPlayed = nullptr) {
    std::vector<OutboxRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // The running game may hold a lock on the store, so a read waits up to one second for it
        // instead of failing at once.
        sqlite3_busy_timeout(db, 1000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT channel, name, params, time FROM outbox", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                rows.push_back({reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                                reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_int64(st, 3)});
        sqlite3_finalize(st);
        // Cleared because the second query is skipped when levelsPlayed is null; the finalize
        // below would then release the first statement twice. On a null statement it does nothing.
        st = nullptr;
        if (levelsPlayed &&
            sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key='LevelsPlayed'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            *levelsPlayed = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    // SQLite usually hands out a handle even when opening fails, so it is closed on both paths.
    sqlite3_close(db);
    return rows;
}

TEST(AnalyticsSession, ALevelCompletedReachesTheServerWithItsParameters) {
    Received got;
    // The handler answers the threshold request with a fixed time and records the events of every
    // other request before it acknowledges them.
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        if (r.method == "GET") return Reply::with(200, R"({"Time": 12})");
        got.take(r);
        return Reply::with(200, "{}");
    });
    DataFolder data(server, "session");
    GameChild game(data.args("analytics_session.txt"), {"TESSALINE_REMOTE_KEY=" + kKey}, data.out("run.out"));
    ASSERT_TRUE(game.started());
    int status = game.wait();
    std::string output = readFile(data.out("run.out"));
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is tested first. The game's
    // output is attached to explain a failure.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find(kKey), std::string::npos) << "the key is never logged";

    // Held to the end of the test, because the pointers that find returns are used until then.
    std::lock_guard<std::mutex> hold(got.lock);
    const nlohmann::json* start = got.find("/analytics", "LevelStart");
    ASSERT_NE(start, nullptr) << output;
    EXPECT_EQ((*start)["params"], nlohmann::json({{"LevelNumber", 0}}));
    EXPECT_EQ((*start)["session"], 1);
    EXPECT_EQ((*start)["install"].get<std::string>().size(), 32u);
    for (const char* name : {"login", "Kochava_Init", "LevelReached1"})
        EXPECT_NE(got.find("/analytics", name), nullptr) << name;
    for (const char* name : {"AppGuidDevice", "Start", "Session1", "Level1"})
        EXPECT_NE(got.find("/attribution", name), nullptr) << name;
    const nlohmann::json* clientStart = got.find("/attribution", "Start");
    ASSERT_NE(clientStart, nullptr);
    EXPECT_EQ((*clientStart)["params"],
              nlohmann::json({{"device", "kotessaline-android"}, {"editor", "kotessaline-android"}}));
    // Both channels must report the same install id, since they describe the same installation.
    EXPECT_EQ((*start)["install"], (*clientStart)["install"]);

    // The remote threshold was asked for once, with the key in the query only.
    int gets = 0;
    for (auto& r : server.requests())
        if (r.method == "GET") {
            ++gets;
            // The configured address ends in "/db/" and the expected rest begins with "/.json",
            // hence the double slash.
            EXPECT_EQ(r.target, "/db//.json?auth=" + kKey);
        }
    EXPECT_EQ(gets, 1);
    // The key never reaches the settings store's file.
    EXPECT_EQ(readFile(data.dir / "prefs.sqlite").find(kKey), std::string::npos);
}

// At-least-once: the batches the server held when the game was killed were
// never acknowledged, so the next run sends them again; every event the
// killed run committed arrives, and the accepted deliveries hold no event twice.
TEST(AnalyticsSession, AGameKilledWithBatchesInFlightLosesNothing) {
    // Only the threshold request is answered. Event batches are held open without a reply, so the
    // game has no acknowledgement that would let it delete them from its outbox.
    LoopbackServer holding([](const LoopbackServer::Request& r) {
        return r.method == "GET" ? Reply::with(200, R"({"Time": 12})") : Reply::held();
    });
    DataFolder data(holding, "killed");
    const fs::path store = data.dir / "prefs.sqlite";
    std::vector<OutboxRow> left;
    {
        GameChild game(data.args("kill_mid_batch_first_run.txt"), {"TESSALINE_REMOTE_KEY=" + kKey},
                         data.out("first.out"));
        ASSERT_TRUE(game.started());
        // Both levels counted and their events committed (the run then idles).
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        int levels = 0;
        // Polls every 5 ms for up to 60 s. Reaching the limit is not an error in itself, so the
        // conditions are asserted again after the loop.
        while (std::chrono::steady_clock::now() < limit) {
            left = outboxRows(store, &levels);
            // The level count alone would not do: ten rows show that the events are in the store,
            // and three requests show that sending has begun.
            if (levels == 2 && left.size() >= 10 && holding.requestCount() >= 3) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(levels, 2) << readFile(data.out("first.out"));
        ASSERT_GE(holding.requestCount(), 3u) << left.size();
        // SIGKILL cannot be caught, so the game has no chance to flush or tidy up; what survives
        // is what the store had already committed.
        game.kill9();
        int status = game.wait();
        // Confirms that the signal ended the game and that it had not exited by itself before.
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // Read again after the game's death, since it may have committed or deleted rows between the
    // last poll and the kill.
    left = outboxRows(store);
    size_t inFlight = 0;
    for (auto& r : holding.requests())
        if (r.method == "POST") inFlight += nlohmann::json::parse(r.body)["events"].size();
    // Without at least one event sent and unanswered, the test would not exercise the interrupted
    // delivery at all.
    ASSERT_GT(inFlight, 0u);

    Received got;
    LoopbackServer accepting([&](const LoopbackServer::Request& r) {
        if (r.method == "GET") return Reply::with(200, R"({"Time": 12})");
        got.take(r);
        return Reply::with(200, "{}");
    });
    // The next run uses the same folder and so finds the old outbox, but its configuration now
    // names the accepting server.
    data.point(accepting);
    GameChild next(data.args("kill_mid_batch_second_run.txt"), {}, data.out("second.out"));
    int status = next.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readFile(data.out("second.out"));

    std::lock_guard<std::mutex> hold(got.lock);
    // Counts the deliveries per event, limited to session 1 because the second run also sends
    // events of its own. The leading slash is cut from the channel, "/analytics" to "analytics",
    // and the parameters are dumped without spaces, so that the keys match the outbox rows.
    std::map<OutboxRow, int> delivered;
    for (auto& [channel, events] : got.byChannel)
        for (auto& e : events)
            if (e["session"] == 1)
                ++delivered[{channel.substr(1), e["name"], e["params"].dump(), e["time"].get<long long>()}];
    int duplicates = 0;
    for (auto& row : left) {
        EXPECT_EQ(delivered.count(row), 1u) << row.channel << " " << row.name << " " << row.params;
        // For a missing row the index operator inserts a count of 0, and max keeps that from
        // lowering the sum by 1. Presence is therefore checked before this line. A row delivered
        // three times adds 2.
        duplicates += std::max(0, delivered[row] - 1);
    }
    // With every remaining row found above, equal sizes mean that no other event of session 1 was
    // delivered.
    EXPECT_EQ(delivered.size(), left.size()) << "only what the killed run left";
    EXPECT_EQ(duplicates, 0);
    EXPECT_TRUE(outboxRows(store).empty()) << "delivered and deleted";
    std::cout << "[ killed with " << inFlight << " events in flight, " << left.size()
              << " in the outbox; the next run delivered " << delivered.size() << ", " << duplicates
              << " twice ]\n";
}

}  // namespace

namespace {

// sqlite3_open creates a missing file, so a store can be prepared before the first start of the
// game. A failed ASSERT leaves only this helper, not the test that called it.
void runSqlOn(const fs::path& store, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string storedString(const fs::path& store, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT sval FROM prefs WHERE key=?1", -1, &st, nullptr) == SQLITE_OK) {
            // The key is bound as a parameter, so quotes in it need no escaping; SQLITE_TRANSIENT
            // makes SQLite take its own copy.
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            // A NULL column gives a null pointer, from which a std::string must not be assigned;
            // such a value is returned as an empty string, as is a missing key.
            if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_text(st, 0))
                value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

}  // namespace

// An install id of bytes that are not UTF-8 (FF FE …), and an event an
// earlier run left in the outbox carrying it: every start runs to its end,
// the install gets a new id (said once), and the server receives valid
// events, the old one repaired.
TEST(AnalyticsSession, StoredTextsThatAreNotValidUtf8NeitherCrashAStartNorReachTheServer) {
    Received got;
    LoopbackServer server([&](const LoopbackServer::Request& r) {
        if (r.method == "GET") return Reply::with(200, R"({"Time": 12})");
        got.take(r);
        return Reply::with(200, "{}");
    });
    DataFolder data(server, "badtext");
    const fs::path store = data.dir / "prefs.sqlite";
    // CAST from a blob to TEXT keeps the bytes without checking their encoding, which is how
    // invalid text gets into the tables. The event's name is "Old" followed by the byte FF, and
    // its parameters are JSON with a lone FE as the value.
    runSqlOn(store,
             "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"
             "INSERT INTO prefs VALUES('InstallId', 2, NULL, NULL, CAST(X'FFFE4142' AS TEXT));"
             "CREATE TABLE outbox (channel TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, params TEXT NOT "
             "NULL, time INTEGER NOT NULL, install TEXT NOT NULL, session INTEGER NOT NULL, PRIMARY KEY (channel, id));"
             "INSERT INTO outbox VALUES('analytics', 1, CAST(X'4F6C64FF' AS TEXT), "
             "'{\"n\":\"' || CAST(X'FE' AS TEXT) || '\"}', 5, CAST(X'FFFE4142' AS TEXT), 1);");
    // The first start meets the bad id and the second must find a good one, so both have to end
    // normally. Each run writes its own output file, which lets the warning be looked for in one
    // and ruled out in the other.
    for (const char* run : {"first.out", "second.out"}) {
        GameChild game(data.args("start_and_deliver.txt"), {}, data.out(run));
        ASSERT_TRUE(game.started());
        int status = game.wait();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run << ": " << readFile(data.out(run));
    }
    const std::string first = readFile(data.out("first.out"));
    EXPECT_NE(first.find("warning: Stored InstallId \"\\xff\\xfeAB\" is not an install id; a new one is made"),
              std::string::npos)
        << first;
    EXPECT_EQ(readFile(data.out("second.out")).find("install id"), std::string::npos) << "said once";

    const std::string install = storedString(store, "InstallId");
    EXPECT_EQ(install.size(), 32u) << install;
    std::lock_guard<std::mutex> hold(got.lock);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the single invalid byte in
    // the name and the one in the parameters each turn into one.
    const nlohmann::json* old = got.find("/analytics", "Old\xEF\xBF\xBD");
    ASSERT_NE(old, nullptr) << "the earlier run's event, repaired";
    EXPECT_EQ((*old)["params"]["n"], "\xEF\xBF\xBD");
    size_t events = 0;
    for (auto& [channel, list] : got.byChannel)
        for (auto& e : list) {
            ++events;
            // The old event was stored under the bad id, so this also requires that it is sent
            // under the new one.
            EXPECT_EQ(e["install"], install) << channel << " " << e["name"];
        }
    // Keeps the loop above from passing on an empty or nearly empty delivery.
    EXPECT_GT(events, 3u);
}
