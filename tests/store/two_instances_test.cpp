// Two games on one data folder: the second says the folder is in use and
// ends with exit code 1 before touching the store; the first's progress,
// made while the second tried, is whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/settings.h"
#include "support/game_process.h"
#include "support/store_files.h"

namespace {

// Reads one int key without writing anything (the running game owns the file).
std::optional<int> peekInt(const std::string& store, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key=?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

const char* kPlayThenStay =
    "wait 4\n"
    "level 0 0\n"
    "screen GamePlay\n"
    "wait 0.3\n"
    "drag-solution\n"
    "wait 0.2\n"
    "expect prefs.World1LevelCompleted 0\n"
    "frames 100000000\n";

}  // namespace

TEST(TwoInstances, TheSecondGameOnAFolderInUseExitsAndTheFirstKeepsItsProgress) {
    ScratchFolder dir("two");
    const std::string store = dir.file("prefs.sqlite");
    {
        auto seed = engine::openSqliteSettings(store);
        seed->setInt("World1Leve2Completed", 19);
        seed->commitNow();
    }
    writeBytes(dir.file("first.txt"), kPlayThenStay);
    pid_t first = startGame({{"--headless", "--script", dir.file("first.txt"), "--data-dir", dir.path()}},
                            dir.file("first.out"), dir.file("first.err"));
    ASSERT_GT(first, 0);
    // Wait (not sleep a guessed time) until the first game has saved its level.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (peekInt(store, "World1LevelCompleted") != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(peekInt(store, "World1LevelCompleted"), 0) << readBytes(dir.file("first.err"));

    GameRun second = runGame({{"--headless", "--frames", "60", "--data-dir", dir.path()}});

    kill(first, SIGKILL);
    GameRun firstRun = finishGame(first);
    EXPECT_EQ(firstRun.signal, SIGKILL) << "the first game was still running when the second tried";
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_EQ(second.err, "tessaline: the data folder " + dir.path() + " is in use by another running Tessaline\n");

    auto after = engine::openSqliteSettings(store);
    EXPECT_EQ(after->getInt("World1LevelCompleted", -1), 0);
    EXPECT_EQ(after->getInt("World1Leve2Completed", -1), 19);
    EXPECT_EQ(after->getInt("session_count", 0), 1) << "only the first game counted a start";

    // The lock went with the killed process: the folder is free again.
    GameRun third = runGame({{"--headless", "--frames", "5", "--data-dir", dir.path()}});
    EXPECT_EQ(third.exitCode, 0) << third.err;
}
