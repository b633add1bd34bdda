// How the store commits: only keys whose value changed, pending writes kept
// through failed commits, one log line per failing spell, back-off between
// attempts, and a damaged file moved aside rather than deleted.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <climits>
#include <filesystem>

#include "engine/log.h"
#include "engine/settings.h"
#include "support/store_files.h"

using engine::MemorySettingsStore;
namespace fs = std::filesystem;

// Pins down how the settings stores write. The first three tests drive a MemorySettingsStore,
// whose failWith text makes writes fail on demand and whose attempts, commits and lastChanges show
// what happened; the last two use real SQLite files in a scratch folder. Set calls gather pending
// changes, and commit or commitNow writes them as one batch or keeps them when the write fails.
// Log messages are matched by their text, so rewording one breaks a test.
TEST(StoreCommit, WritesOnlyTheKeysWhoseValueChanged) {
    MemorySettingsStore store;
    for (int i = 0; i < 12; ++i) store.setInt("world" + std::to_string(i), -1);
    ASSERT_TRUE(store.commit());
    ASSERT_EQ(store.lastChanges.size(), 12u);

    // A completion writes all twelve keys back; only the one that changed is persisted.
    for (int i = 0; i < 12; ++i) store.setInt("world" + std::to_string(i), i == 2 ? 19 : -1);
    ASSERT_TRUE(store.commit());
    // lastChanges describes only the latest batch: "world2" went from -1 to 19, while the other
    // eleven were set to the -1 already stored.
    ASSERT_EQ(store.lastChanges.size(), 1u);
    EXPECT_EQ(std::get<int>(*store.lastChanges.at("world2")), 19);

    // Set and set back within a frame: nothing to write.
    int commitsBefore = store.commits;
    store.setInt("world3", 5);
    store.setInt("world3", -1);
    EXPECT_FALSE(store.hasPendingWrites());
    // With nothing pending, a commit still reports success but doesn't count as a commit.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.commits, commitsBefore);

    store.deleteKey("world4");
    ASSERT_TRUE(store.commit());
    // A deleted key is in the map with an empty optional; an unchanged key isn't in the map at
    // all, and at() would throw.
    EXPECT_FALSE(store.lastChanges.at("world4").has_value()) << "a deletion is a change";
}

TEST(StoreCommit, AFailingDiskKeepsThePendingWritesLogsOnceAndBacksOff) {
    engine::LogCapture log;
    MemorySettingsStore store;
    store.failWith = "database or disk is full";
    store.setInt("World1LevelCompleted", 7);

    const int calls = 300;  // five seconds of frames
    // Calls skipped by the back-off return false just like real attempts, so false means "not
    // saved yet", not "the disk was tried".
    for (int i = 0; i < calls; ++i) EXPECT_FALSE(store.commit());
    EXPECT_EQ(log.count("Progress cannot be saved: database or disk is full (will keep retrying)"), 1);
    EXPECT_LT(store.attempts, 12) << "attempts back off instead of one per frame";
    EXPECT_GE(store.attempts, 3);
    ASSERT_TRUE(store.saveProblem());
    EXPECT_EQ(*store.saveProblem(), "database or disk is full");
    EXPECT_EQ(store.getInt("World1LevelCompleted"), 7) << "play goes on with the value in memory";

    store.setInt("World1Leve2Completed", 3);  // more progress while the disk is full
    store.failWith.clear();                   // space returns
    // i counts the calls that still fail after space returns; the cap of 200 ends the loop if the
    // store never recovers, and the bound below then fails.
    int i = 0;
    while (!store.commit() && i < 200) ++i;
    EXPECT_LE(i, 129) << "the longest back-off is 128 commit calls";
    EXPECT_FALSE(store.saveProblem());
    EXPECT_EQ(store.lastChanges.size(), 2u) << "everything pending is written once space returns";
    EXPECT_TRUE(log.contains("Progress saved again"));
}

TEST(StoreCommit, CommitNowTriesAtOnceWhateverTheBackOff) {
    MemorySettingsStore store;
    store.failWith = "disk I/O error";
    store.setInt("a", 1);
    EXPECT_FALSE(store.commit());
    EXPECT_FALSE(store.commit()) << "backing off";
    store.failWith.clear();
    EXPECT_TRUE(store.commitNow());
    // Failed attempts don't raise commits, so only the commitNow counts.
    EXPECT_EQ(store.commits, 1);
}

TEST(StoreCommit, ADamagedStoreIsMovedAsideWithATimestampAndANewOneStarts) {
    ScratchFolder dir("aside");
    const std::string path = dir.file("prefs.sqlite");
    const std::string junk = randomBytes(8192, 4);
    writeBytes(path, junk);
    EXPECT_THROW(engine::openSqliteSettings(path), engine::SettingsStoreError);

    const std::string aside = engine::moveStoreAside(path);
    EXPECT_EQ(aside.rfind(path + ".damaged-", 0), 0u) << aside;
    // The length is checked only for this first name, because a second one within the same second
    // has to differ.
    EXPECT_EQ(aside.size(), path.size() + std::string(".damaged-YYYYMMDD-HHMMSS").size()) << aside;
    EXPECT_TRUE(readBytes(aside) == junk) << "kept byte for byte";
    EXPECT_EQ(engine::openSqliteSettings(path)->getInt("World1LevelCompleted", -1), -1);

    writeBytes(path, junk);  // damaged again within the same second: a second name, nothing overwritten
    const std::string second = engine::moveStoreAside(path);
    EXPECT_NE(second, aside);
    EXPECT_TRUE(fs::exists(aside) && fs::exists(second));
}

TEST(StoreOpen, AnIntTooBigForThirtyTwoBitsSaturatesInsteadOfWrapping) {
    ScratchFolder dir("wide");
    const std::string path = dir.file("prefs.sqlite");
    writeWholeStore(path, 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Written through raw SQL because setInt can't carry values this wide. An UPDATE that matches
    // no row also returns SQLITE_OK, so both keys must already be in the store from
    // writeWholeStore.
    ASSERT_EQ(sqlite3_exec(db,
                           "UPDATE prefs SET ival=5000000000 WHERE key='World1LevelCompleted';"
                           "UPDATE prefs SET ival=-5000000000 WHERE key='session_count';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    engine::LogCapture log;
    auto store = engine::openSqliteSettings(path);
    EXPECT_EQ(store->getInt("World1LevelCompleted"), INT_MAX) << "5000000000 would wrap to 705032704";
    EXPECT_EQ(store->getInt("session_count"), INT_MIN);
    EXPECT_TRUE(log.containsSubstring("Settings: \"World1LevelCompleted\" holds 5000000000, too big for an int"));
}
