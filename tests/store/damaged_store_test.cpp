// A store the game cannot use, met at start: each case ends the run with
// exit code 1 and one line saying why, before any screen, and leaves the
// file's bytes as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/settings.h"
#include "support/game_process.h"
#include "support/store_files.h"

namespace fs = std::filesystem;

namespace {

// The byte arithmetic below takes the store's SQLite page size to be this, so page n starts at (n
// - 1) * 4096 and page 3 at byte 8192.
constexpr int kPage = 4096;

// One row of the table. `prepare` builds the bad store in a fresh folder, and `says` is matched as
// a substring, so it can stop short of the full message.
struct DamagedCase {
    const char* name;
    std::function<void(const ScratchFolder&)> prepare;
    const char* says;  // part of the one line on standard error
    // Root ignores permission bits, so the cases that rely on chmod set this; run as root they
    // would find nothing read-only.
    bool asUnprivileged = false;
};

// Returns void because the ASSERT macros need it; a failed step returns from here only, not from
// the calling test.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    // Undoes whatever the umask took away, so the case turns on the schema and not on file
    // permissions.
    chmod(path.c_str(), 0666);
}

// Leaves the whole store in the folder as well as returning its bytes; the permission cases use it
// for that alone and drop the result.
std::string wholeStoreBytes(const ScratchFolder& dir) {
    writeWholeStore(dir.file("prefs.sqlite"));
    return readBytes(dir.file("prefs.sqlite"));
}

const DamagedCase kCases[] = {
    {"other schema",
     [](const ScratchFolder& d) {
         runSql(d.file("prefs.sqlite"), "CREATE TABLE prefs(name TEXT, value INTEGER); INSERT INTO prefs VALUES('a', 1);");
     },
     "is damaged (its prefs table has other columns: name,value)"},
    {"garbage after the header",
     [](const ScratchFolder& d) {
         std::string bytes = wholeStoreBytes(d);
         // The first 100 bytes are SQLite's file header. Keeping them, and the length, leaves a
         // file that still presents itself as a database, so the damage shows only further in.
         writeBytes(d.file("prefs.sqlite"), bytes.substr(0, 100) + randomBytes(bytes.size() - 100, 1));
     },
     "is damaged"},
    {"truncated",
     [](const ScratchFolder& d) {
         std::string bytes = wholeStoreBytes(d);
         // The case below asserts more than 16384 bytes for the same fixture, so a third is over
         // 5461: page 1 survives with its header while later pages are cut off.
         writeBytes(d.file("prefs.sqlite"), bytes.substr(0, bytes.size() / 3));
     },
     "is damaged"},
    {"random bytes", [](const ScratchFolder& d) { writeBytes(d.file("prefs.sqlite"), randomBytes(3 * kPage, 2)); },
     "is not a settings store"},
    {"one damaged page",
     [](const ScratchFolder& d) {
         std::string bytes = wholeStoreBytes(d);
         // The copy below overwrites bytes 8200 to 8263, which must lie inside the file.
         ASSERT_GT(bytes.size(), size_t(4 * kPage));
         std::string junk = randomBytes(64, 3);
         // Skipping 8 bytes keeps a leaf page's b-tree header intact; the 64 bytes after it span
         // up to 32 two-byte cell pointers.
         std::copy(junk.begin(), junk.end(), bytes.begin() + 2 * kPage + 8);  // page 3's cell pointers
         writeBytes(d.file("prefs.sqlite"), bytes);
     },
     "is damaged"},
    {"read-only file",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         chmod(d.file("prefs.sqlite").c_str(), 0444);
     },
     "cannot be written", true},
    {"read-only folder",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // The store itself stays writable, but no new file can be created beside it.
         chmod(d.path().c_str(), 0555);
     },
     "cannot be used", true},
    {"read-only folder with a writable lock file",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // With the lock file already there, the run need not create it and can fail later than in
         // the case above; "cannot be" accepts either wording.
         writeBytes(d.file("tessaline.lock"), "");
         chmod(d.path().c_str(), 0555);
     },
     "cannot be", true},
    {"link to /dev/null", [](const ScratchFolder& d) { fs::create_symlink("/dev/null", d.file("prefs.sqlite")); },
     "is a link to /dev/null, not a regular file"},
};

// Links are checked first: reading through one to /dev/null gives no bytes, and a link replaced by
// an empty file would look the same.
std::string snapshotOf(const std::string& path) {
    if (fs::is_symlink(path)) return "link to " + fs::read_symlink(path).string();
    return readBytes(path);
}

int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

// The frame limit lets a run that gets past the store end by itself, which the undamaged control
// below relies on.
GameRun startOn(const ScratchFolder& dir, bool asUnprivileged) {
    return runGame({{"--headless", "--frames", "30", "--data-dir", dir.path()}, asUnprivileged});
}

}  // namespace

TEST(DamagedStore, EachCaseEndsTheRunAtStartWithOneLineAndTheFileUntouched) {
    for (const DamagedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir("damaged");
        c.prepare(dir);
        const std::string store = dir.file("prefs.sqlite");
        // Taken after `prepare` and before the run, so a difference later can only come from the
        // run.
        const std::string before = snapshotOf(store);

        GameRun run = startOn(dir, c.asUnprivileged);
        if (std::getenv("TESSALINE_SHOW_MESSAGES")) std::printf("%s: %s", c.name, run.err.c_str());

        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // rfind with position 0 tests for a prefix: the message must open the output, not just
        // appear in it.
        EXPECT_EQ(run.err.rfind("tessaline: ", 0), 0u) << run.err;
        EXPECT_EQ(lineCount(run.err), 1) << "one line, and no screen ran: " << run.err;
        EXPECT_TRUE(snapshotOf(store) == before) << "the store's bytes changed";
        // An empty write-ahead log may remain, but one with content would hold changes that the
        // comparison of the main file misses.
        EXPECT_FALSE(fs::exists(store + "-wal") && fs::file_size(store + "-wal") > 0);
    }
}

TEST(DamagedStore, AStoreLockedByAnotherProgramEndsTheRunAtStart) {
    ScratchFolder dir("locked");
    const std::string store = dir.file("prefs.sqlite");
    writeWholeStore(store);
    // Read before the holder opens the store, and again only after it closes: POSIX drops a
    // process's file locks when it closes any descriptor for that file, which would free the store
    // early.
    const std::string before = readBytes(store);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &holder), SQLITE_OK);
    // EXCLUSIVE takes the lock at once, where a plain BEGIN would wait for the first statement.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    GameRun run = startOn(dir, false);

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("is locked by another program"), std::string::npos) << run.err;
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_TRUE(readBytes(store) == before);
}

TEST(DamagedStore, TheSameFixturesUndamagedStartAndKeepTheirProgress) {
    // The control for the table above: a whole store in the same kind of
    // folder runs, and its progress is read and kept.
    ScratchFolder dir("whole");
    writeWholeStore(dir.file("prefs.sqlite"));
    // Run unprivileged like the permission cases, which shows that their failures come from the
    // mode bits and not from the change of user.
    GameRun run = startOn(dir, true);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto store = engine::openSqliteSettings(dir.file("prefs.sqlite"));
    EXPECT_EQ(store->getInt("World1LevelCompleted", -1), 100);
    EXPECT_EQ(store->getInt("session_count", 0), 4) << "the run was counted";
}
