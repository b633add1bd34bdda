// A store the game cannot use, met at start: each case ends the run with
// exit code 1 and one line saying why, before any screen, and leaves the
// file's bytes as they were.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/store_opening.h"
#include "engine/settings.h"
#include "support/game_process.h"
#include "support/store_files.h"

namespace fs = std::filesystem;

namespace {

// SQLite's default page size. The damaged page case computes its offset from it, so it hits the
// intended bytes only in a store with pages of this size.
constexpr int kPage = 4096;

// One row of the table that both table tests walk. The prepare function gets a new folder and has
// to leave prefs.sqlite in it, as that is the path the tests open; the text in says is matched as
// a substring.
struct DamagedCase {
    const char* name;
    std::function<void(const ScratchFolder&)> prepare;
    const char* says;  // part of the one line on standard error
    // Root passes file permission checks, so a case built with chmod meets its refusal only when
    // run as another user.
    bool asUnprivileged = false;
    // Damaged (not a store this game can use as it is): the line advises
    // moving it aside, and the window offers to. Else only unusable.
    bool damaged = true;
};

const char* const kMoveAsideAdvice =
    "; it was left as it is (to start afresh, move it aside, or start the game in its window, which offers to)";

// Our tables as the game makes them, for fixtures that change one of them.
const char* const kOutboxColumns =
    "channel TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL, time INTEGER NOT NULL, "
    "install TEXT NOT NULL, session INTEGER NOT NULL";

// Opening creates the file if it is missing, so this serves both to build a store and to alter
// one. A failed ASSERT leaves just this helper: the test is marked failed, but its caller carries
// on.
void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    // Writable for everyone whatever the umask, so that the schema and not the file mode is what
    // the game objects to.
    chmod(path.c_str(), 0666);
}

// Leaves the store in the folder as well as returning its bytes; several cases below call it for
// that effect alone and then alter the file.
std::string wholeStoreBytes(const ScratchFolder& dir) {
    writeWholeStore(dir.file("prefs.sqlite"));
    return readBytes(dir.file("prefs.sqlite"));
}

// Rows that stop after the third value take the defaults: run as the current user, and damaged.
// Each row gets its own folder in both tests, so their order does not matter.
const DamagedCase kCases[] = {
    {"other schema",
     [](const ScratchFolder& d) {
         runSql(d.file("prefs.sqlite"), "CREATE TABLE prefs(name TEXT, value INTEGER); INSERT INTO prefs VALUES('a', 1);");
     },
     "is damaged (its prefs table has other columns: name,value)"},
    {"garbage after the header",
     [](const ScratchFolder& d) {
         std::string bytes = wholeStoreBytes(d);
         // The first 100 bytes are SQLite's file header. Keeping them lets the file still pass as
         // a database, so the damage shows up in the pages; the random bytes case has no such
         // header and gets a different message.
         writeBytes(d.file("prefs.sqlite"), bytes.substr(0, 100) + randomBytes(bytes.size() - 100, 1));
     },
     "is damaged"},
    {"truncated",
     [](const ScratchFolder& d) {
         std::string bytes = wholeStoreBytes(d);
         // The header survives the cut, but the pages it accounts for are no longer all there.
         writeBytes(d.file("prefs.sqlite"), bytes.substr(0, bytes.size() / 3));
     },
     "is damaged"},
    {"random bytes", [](const ScratchFolder& d) { writeBytes(d.file("prefs.sqlite"), randomBytes(3 * kPage, 2)); },
     "is not a settings store"},
    // SQLite alone would take a file this short for an empty store and write one over it.
    {"one byte", [](const ScratchFolder& d) { writeBytes(d.file("prefs.sqlite"), "x"); }, "is not a settings store"},
    {"one damaged page",
     [](const ScratchFolder& d) {
         std::string bytes = wholeStoreBytes(d);
         // Makes sure page 3 lies well inside the file before it is overwritten.
         ASSERT_GT(bytes.size(), size_t(4 * kPage));
         std::string junk = randomBytes(64, 3);
         // Pages count from 1, so page 3 starts at 2 * 4096 = 8192. Skipping 8 bytes of page
         // header puts the 64 bytes of junk at 8200 to 8263.
         std::copy(junk.begin(), junk.end(), bytes.begin() + 2 * kPage + 8);  // page 3's cell pointers
         writeBytes(d.file("prefs.sqlite"), bytes);
     },
     "is damaged"},
    {"an index that misses a row",
     [](const ScratchFolder& d) {
         runSql(d.file("prefs.sqlite"),
                "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"
                "INSERT INTO prefs VALUES('World1LevelCompleted', 0, 100, NULL, NULL);"
                "INSERT INTO prefs VALUES('zzzz', 0, 1, NULL, NULL);");
         // The key index's entry for 'zzzz' (row 2) made to point at row 127:
         // the pages stay well formed, so only the full check sees it.
         std::string bytes = readBytes(d.file("prefs.sqlite"));
         const std::string entry("\x03\x15\x01zzzz\x02", 8);
         size_t at = bytes.find(entry);
         ASSERT_NE(at, std::string::npos);
         // The entry's last byte is the row number, changed from 2 to 127. One byte replaces
         // another, so nothing on the page moves, but row 2 is left without an index entry, which
         // is what the message reports.
         bytes[at + entry.size() - 1] = '\x7f';
         writeBytes(d.file("prefs.sqlite"), bytes);
     },
     "is damaged (integrity check: row 2 missing from index sqlite_autoindex_prefs_1)"},
    {"prefs is a view",
     [](const ScratchFolder& d) {
         // The view has the expected column names and can be read like the table, so the kind of
         // object has to be checked too.
         runSql(d.file("prefs.sqlite"),
                "CREATE TABLE kept (key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"
                "CREATE VIEW prefs AS SELECT * FROM kept;");
     },
     "is damaged (its prefs is a view, not a table)"},
    {"prefs without a primary key",
     [](const ScratchFolder& d) {
         // The column names are all right here, so the message has to show the declarations for
         // the difference to be visible; the case matches the beginning of that list.
         runSql(d.file("prefs.sqlite"),
                "CREATE TABLE prefs (key TEXT, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"
                "INSERT INTO prefs VALUES('World1LevelCompleted', 0, 100, NULL, NULL);");
     },
     "is damaged (its prefs table has other columns: key TEXT,type INTEGER NOT NULL,"},
    {"outbox with an extra NOT NULL column",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // Extra columns beside all of ours are read as a newer version, not as damage, though the
         // advice to move the file aside still applies. As origin is NOT NULL without a default,
         // an insert naming just our columns would fail.
         runSql(d.file("prefs.sqlite"), std::string("CREATE TABLE outbox (") + kOutboxColumns +
                                            ", event_id TEXT NOT NULL DEFAULT '', origin TEXT NOT NULL, "
                                            "PRIMARY KEY (channel, id));");
     },
     "was made by a newer version of Tessaline (its outbox table has more columns: "},
    {"outbox without a column",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         runSql(d.file("prefs.sqlite"), "CREATE TABLE outbox (channel TEXT NOT NULL, id INTEGER NOT NULL, name TEXT "
                                        "NOT NULL, PRIMARY KEY (channel, id));");
     },
     "is damaged (its outbox table has other columns: channel,id,name)"},
    {"a trigger on prefs",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // The columns match and reading works, but each update of prefs would be aborted, so
         // progress could be read and not saved.
         runSql(d.file("prefs.sqlite"), "CREATE TRIGGER refuse BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;");
     },
     "is damaged (its prefs table has a trigger (refuse))"},
    {"prefs of a newer version",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // The new column has a default, so inserts that name just our columns would still
         // succeed; the store is refused all the same.
         runSql(d.file("prefs.sqlite"), "ALTER TABLE prefs ADD COLUMN origin TEXT NOT NULL DEFAULT 'cloud';");
     },
     "was made by a newer version of Tessaline (its prefs table has more columns: "},
    {"read-only file",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         chmod(d.file("prefs.sqlite").c_str(), 0444);
     },
     "cannot be written", true, false},
    {"read-only folder",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // The file itself stays writable, but no new file, such as a lock or a journal, can be
         // created beside it.
         chmod(d.path().c_str(), 0555);
     },
     "cannot be used", true, false},
    {"read-only folder with a writable lock file",
     [](const ScratchFolder& d) {
         wholeStoreBytes(d);
         // With the lock file already there, its creation is not what fails. The expected text is
         // kept short enough to match both "cannot be written" and "cannot be used".
         writeBytes(d.file("tessaline.lock"), "");
         chmod(d.path().c_str(), 0555);
     },
     "cannot be", true, false},
    {"link to /dev/null", [](const ScratchFolder& d) { fs::create_symlink("/dev/null", d.file("prefs.sqlite")); },
     "is a link to /dev/null, not a regular file", false, false},
};

std::string snapshotOf(const std::string& path) {
    // A link is described by its target, because reading through it would give the contents of
    // /dev/null and miss a link that had been replaced by an empty file.
    if (fs::is_symlink(path)) return "link to " + fs::read_symlink(path).string();
    return readBytes(path);
}

int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\n')); }

GameRun startOn(const ScratchFolder& dir, bool asUnprivileged) {
    // The frame limit makes a run that gets past the store end by itself, so a case that is
    // wrongly accepted shows up as a wrong exit code and not as a hang.
    return runGame({{"--headless", "--frames", "30", "--data-dir", dir.path()}, asUnprivileged});
}

}  // namespace

TEST(DamagedStore, EachCaseEndsTheRunAtStartWithOneLineAndTheFileUntouched) {
    for (const DamagedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir("damaged");
        c.prepare(dir);
        const std::string store = dir.file("prefs.sqlite");
        const std::string before = snapshotOf(store);

        GameRun run = startOn(dir, c.asUnprivileged);
        if (std::getenv("TESSALINE_SHOW_MESSAGES")) std::printf("%s: %s", c.name, run.err.c_str());

        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        // Compares presence with the flag, so advice that is missing and advice that is out of
        // place both fail.
        EXPECT_EQ(run.err.find(kMoveAsideAdvice) != std::string::npos, c.damaged) << run.err;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix check.
        EXPECT_EQ(run.err.rfind("tessaline: ", 0), 0u) << run.err;
        EXPECT_EQ(lineCount(run.err), 1) << "one line, and no screen ran: " << run.err;
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both binary files on a
        // mismatch.
        EXPECT_TRUE(snapshotOf(store) == before) << "the store's bytes changed";
        // Changes can sit in SQLite's write-ahead log while the main file keeps its bytes, so the
        // log must be absent or empty as well.
        EXPECT_FALSE(fs::exists(store + "-wal") && fs::file_size(store + "-wal") > 0);
    }
}

// What the window would ask, for each case: whether it offers the move
// aside. Asked in a child process, as the unprivileged user where the case
// needs one; the answer is Quit, so nothing is moved.
int offerInWindow(const DamagedCase& c, const std::string& store) {
    pid_t child = fork();
    if (child == 0) {
        // The group is changed first, since after setuid the process no longer has the right to do
        // it. Without root there is nothing to give up, and the step is skipped.
        if (c.asUnprivileged && runningAsRoot() && (setgid(unprivilegedGid()) != 0 || setuid(unprivilegedUid()) != 0))
            _exit(120);
        // Stays -1 if the question is not asked. The exit code is the answer plus 10, as it cannot
        // be negative: 9, 10 and 11 come back as -1, 0 and 1, and a store that opened gives 100 -
        // 10 = 90.
        int offered = -1;
        std::FILE* err = std::tmpfile();
        auto opened = openStoreOrExplain(store, [&](const std::string&, bool offer) {
            offered = offer ? 1 : 0;
            return DamagedStoreChoice::Quit;
        }, err);
        // Leaves without running the exit handlers and buffer flushes the child inherited from the
        // test process.
        _exit(opened ? 100 : 10 + offered);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) - 10 : -1;
}

TEST(DamagedStore, TheWindowOffersToMoveAsideOnlyAStoreThatIsDamaged) {
    for (const DamagedCase& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchFolder dir("offer");
        c.prepare(dir);
        EXPECT_EQ(offerInWindow(c, dir.file("prefs.sqlite")), c.damaged ? 1 : 0) << "1: offered, 0: not, else no question";
    }
}

TEST(DamagedStore, AStoreLockedByAnotherProgramEndsTheRunAtStart) {
    ScratchFolder dir("locked");
    const std::string store = dir.file("prefs.sqlite");
    writeWholeStore(store);
    const std::string before = readBytes(store);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &holder), SQLITE_OK);
    // The test process holds the lock through both attempts below, each of which runs in a process
    // of its own.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    GameRun run = startOn(dir, false);
    // Only the asUnprivileged flag of the case is read by offerInWindow, so the empty prepare
    // function is not called.
    const int offered = offerInWindow({"locked", nullptr, "", false, false}, store);

    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("is locked by another program"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(kMoveAsideAdvice), std::string::npos) << "a lock is not damage: " << run.err;
    EXPECT_EQ(offered, 0) << "not offered the move";
    EXPECT_EQ(lineCount(run.err), 1) << run.err;
    EXPECT_TRUE(readBytes(store) == before);
}

TEST(DamagedStore, TheSameFixturesUndamagedStartAndKeepTheirProgress) {
    // The control for the table above: a whole store in the same kind of
    // folder runs, and its progress is read and kept.
    ScratchFolder dir("whole");
    writeWholeStore(dir.file("prefs.sqlite"));
    // Runs as the unprivileged user to show that this user can use such a folder, so the refusals
    // in the read-only cases come from their chmod.
    GameRun run = startOn(dir, true);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto store = engine::openSqliteSettings(dir.file("prefs.sqlite"));
    EXPECT_EQ(store->getInt("World1LevelCompleted", -1), 100);
    EXPECT_EQ(store->getInt("session_count", 0), 4) << "the run was counted";
}
