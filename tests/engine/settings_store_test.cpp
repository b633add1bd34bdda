#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/runtime.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        // The process id keeps test processes running side by side apart, and the counter
        // separates the folders within one process.
        path_ = fs::temp_directory_path() / ("tessaline-settings-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
        // Process ids get reused, so a folder of this name may remain from a run that ended before
        // its destructor.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

}  // namespace

TEST(SqliteSettings, WritesAreCommittedAtTheEndOfTheFrameAndSurviveARestart) {
    TempFolder dir;
    std::string path = dir.file("prefs.sqlite");
    {
        Runtime rt(openSqliteSettings(path));
        rt.settings().setInt("count", 7);
        rt.settings().setFloat("volume", 0.25f);
        // The quotes and the semicolon would alter an SQL statement if the value were pasted into
        // its text, so it has to come back unchanged.
        rt.settings().setString("name", "it's \"quoted\"; DROP TABLE prefs;");
        EXPECT_EQ(rt.settings().getInt("count"), 7) << "writes are visible at once";
        // A second store on the same file sees committed data only, while rt.settings() also
        // answers from pending writes.
        EXPECT_FALSE(openSqliteSettings(path)->hasKey("count")) << "nothing is durable before the frame ends";
        rt.step(1.f / 60);
        auto other = openSqliteSettings(path);
        EXPECT_EQ(other->getInt("count"), 7) << "the end of the frame commits";

        rt.settings().setInt("count", 8);  // written after the last frame: committed at exit
        rt.flushSettings();
    }
    auto reopened = openSqliteSettings(path);
    EXPECT_EQ(reopened->getInt("count"), 8);
    EXPECT_FLOAT_EQ(reopened->getFloat("volume"), 0.25f);
    EXPECT_EQ(reopened->getString("name"), "it's \"quoted\"; DROP TABLE prefs;");
}

TEST(SqliteSettings, ReadsAreTypedAfterARestart) {
    TempFolder dir;
    std::string path = dir.file("prefs.sqlite");
    {
        auto store = openSqliteSettings(path);
        store->setInt("i", -3);
        store->setFloat("f", 1.5f);
        store->setString("s", "");
        store->commit();
    }
    auto store = openSqliteSettings(path);
    EXPECT_EQ(store->getInt("i", 99), -3);
    EXPECT_FLOAT_EQ(store->getFloat("f", 9), 1.5f);
    EXPECT_EQ(store->getString("s", "default"), "") << "an empty string is a value, not a missing key";
    // A read of another type, or of a missing key, gives the reader's default.
    EXPECT_EQ(store->getInt("f", 42), 42);
    // Nothing is converted: i holds -3, yet a float read gives the default 4.5 and not -3.0.
    EXPECT_FLOAT_EQ(store->getFloat("i", 4.5f), 4.5f);
    EXPECT_EQ(store->getString("i", "none"), "none");
    EXPECT_EQ(store->getInt("missing", 5), 5);
}

TEST(SqliteSettings, DeletionsPersist) {
    TempFolder dir;
    std::string path = dir.file("prefs.sqlite");
    {
        auto store = openSqliteSettings(path);
        store->setInt("a", 1);
        store->setInt("b", 2);
        store->commit();
        // The first commit has already stored a, so this must remove a saved entry and not just
        // cancel a pending write.
        store->deleteKey("a");
        store->commit();
    }
    {
        auto store = openSqliteSettings(path);
        EXPECT_FALSE(store->hasKey("a"));
        EXPECT_EQ(store->getInt("b"), 2);
        // The wipe and the write after it share one commit, so their order has to be kept;
        // applying the wipe last would lose c.
        store->deleteAll();
        store->setInt("c", 3);  // written after the wipe in the same frame: kept
        store->commit();
    }
    auto store = openSqliteSettings(path);
    EXPECT_FALSE(store->hasKey("b"));
    EXPECT_EQ(store->getInt("c"), 3);
}

namespace {
// Shared by the writer and the final check, which must agree on the names key0 to key5.
constexpr int kKeysPerFrame = 6;

// Writes the frame number to several keys every frame, so a store holding a
// partial frame would show keys that disagree.
struct FrameWriter : Component {
    void Update() override {
        int frame = int(runtime().frameCount());
        for (int k = 0; k < kKeysPerFrame; ++k) runtime().settings().setInt("key" + std::to_string(k), frame);
        runtime().settings().setString("text", std::to_string(frame));
    }
};

// Runs in the forked child and never returns, so the child cannot fall through into the parent's
// half of the test. The byte sent after frame 25 tells the parent that at least 25 frames have
// finished.
[[noreturn]] void writeFramesForever(const std::string& path, int readyFd) {
    alarm(30);  // never outlive a failed parent
    Log::setEchoToStderr(false);
    Runtime rt(openSqliteSettings(path));
    rt.createObject("writer").addComponent<FrameWriter>();
    for (int frame = 1;; ++frame) {
        rt.step(1.f / 60);
        if (frame == 25) {
            char c = 'r';
            (void)!write(readyFd, &c, 1);
        }
    }
}
}  // namespace

TEST(SqliteSettings, AProcessKilledDuringABurstOfWritesLeavesWholeFramesOnly) {
    // Several kills at different moments, so some land inside a commit.
    for (int round = 0; round < 4; ++round) {
        TempFolder dir;
        std::string path = dir.file("prefs.sqlite");
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeFramesForever(path, ready[1]);
        // End of file arrives only when every write end is closed. If the parent kept its copy,
        // read would block forever when the child died before sending its byte.
        close(ready[1]);
        char c = 0;
        bool started = read(ready[0], &c, 1) == 1;
        close(ready[0]);
        // The pauses are 300, 2000, 3700 and 5400 microseconds over the four rounds.
        if (started) usleep(useconds_t(round * 1700 + 300));
        // SIGKILL cannot be caught, so the child gets no chance to commit or close. The kill and
        // the wait come before the asserts, so a failed start leaves no child behind.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "the writer never reached frame 25";
        ASSERT_TRUE(WIFSIGNALED(status));

        auto store = openSqliteSettings(path);
        // key0 sets the frame the other keys and the text must match. It is at least 25 because
        // that step ended before the ready byte was sent.
        int frame = store->getInt("key0", -1);
        EXPECT_GE(frame, 25) << "round " << round;
        for (int k = 1; k < kKeysPerFrame; ++k) EXPECT_EQ(store->getInt("key" + std::to_string(k), -1), frame) << "round " << round;
        EXPECT_EQ(store->getString("text"), std::to_string(frame)) << "round " << round;
    }
}

namespace {

// A component that keeps rows the store can never write (as an outbox
// table that refuses every insert would).
class UnwritableRows : public Component, public StoreParticipant {
public:
    void Awake() override { runtime().settings().attach(*this); }
    ~UnwritableRows() override {
        if (Runtime::hasCurrent()) Runtime::current().settings().detach(*this);
    }
    bool hasPendingRows() const override { return true; }
    std::string writeRows(StoreRows*) override { return "rows refused"; }
    void rowsCommitted(bool) override {}
};

}  // namespace

// At exit the verdict is taken once no component holds rows any more: rows
// that can never be written do not make saved progress read as unsaved.
TEST(SqliteSettings, AtExitTheVerdictIsTheCommitMadeOnceTheRunsObjectsAreGone) {
    TempFolder dir;
    std::string path = dir.file("prefs.sqlite");
    {
        Runtime rt(openSqliteSettings(path));
        rt.createObject("holder").addComponent<UnwritableRows>();
        rt.settings().setInt("World1LevelCompleted", 5);
        EXPECT_FALSE(rt.flushSettings()) << "the refused rows take the commit down";
        std::unique_ptr<SettingsStore> kept = rt.close();
        ASSERT_TRUE(kept);
        EXPECT_TRUE(kept->commitNow()) << "and without them the progress is saved";
    }
    EXPECT_EQ(openSqliteSettings(path)->getInt("World1LevelCompleted", -1), 5);
}
