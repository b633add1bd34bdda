// A disk that fills up during play: play goes on, the player sees "Progress
// cannot be saved: …", the log says so once, and the pending progress is
// written once space returns. First with commits made to fail (runs
// anywhere), then with a real SQLite store on a small full tmpfs (where the
// machine lets the test mount one).
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "art/art.h"
#include "engine/settings.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "screens/save_notice/save_problem_notice.h"
#include "support/game_process.h"
#include "support/harness.h"
#include "support/store_files.h"

namespace fs = std::filesystem;

namespace {

std::string noticeText(Harness& h) {
    engine::GameObject* text = h.find(SaveProblemNotice::TEXT_NAME);
    if (!text) return "(none)";
    auto* renderer = text->getComponent<engine::TextRenderer>();
    return renderer ? renderer->text : "(no text)";
}

void startLevel0(Harness& h) {
    art::registerAll();
    h.createRunWide();
    auto* store = SaveLevelInformation::find();
    store->worldNum = 0;
    store->SaveLevel(0);
    h.enter("GamePlay");
    h.seconds(0.3f);
}

// Completes the board with the solver button and waits for the popup.
bool completeWithSolver(Harness& h) {
    if (!h.tapObject("Solver")) return false;
    for (int i = 0; i < 600 && !h.find("LevelCompletedPopup(Clone)"); ++i) h.frames(1);
    return h.find("LevelCompletedPopup(Clone)") != nullptr;
}

}  // namespace

TEST(FullDisk, PlayGoesOnWithANoticeAndTheProgressIsWrittenWhenSpaceReturns) {
    Harness h;
    auto& store = static_cast<engine::MemorySettingsStore&>(h.prefs());
    startLevel0(h);
    const int commitsBefore = store.commits;
    store.failWith = "database or disk is full";

    ASSERT_TRUE(completeWithSolver(h));
    h.frames(1);  // the failed commit ends the frame; the notice comes up on the next
    EXPECT_EQ(h.prefs().getInt("World1LevelCompleted", -1), 0) << "progress is kept in memory";
    EXPECT_EQ(noticeText(h), "Progress cannot be saved: database or disk is full");
    ASSERT_TRUE(h.tapObject("NextLevel"));
    h.seconds(5);
    EXPECT_EQ(Scene::CURRENT_SCENE, "GamePlay") << "play goes on";
    EXPECT_EQ(SaveLevelInformation::find()->levelNum, 1);
    EXPECT_EQ(noticeText(h), "Progress cannot be saved: database or disk is full") << "the notice stays across screens";
    EXPECT_EQ(h.log.count("Progress cannot be saved: database or disk is full (will keep retrying)"), 1);
    EXPECT_EQ(store.commits, commitsBefore);

    EXPECT_FALSE(h.rt.flushSettings()) << "an exit now would report unsaved progress";

    store.failWith.clear();  // space returns
    h.seconds(3);
    EXPECT_EQ(noticeText(h), "(none)");
    EXPECT_EQ(store.commits, commitsBefore + 1) << "the pending progress goes in one commit";
    ASSERT_TRUE(store.lastChanges.count("World1LevelCompleted"));
    EXPECT_EQ(std::get<int>(*store.lastChanges.at("World1LevelCompleted")), 0);
    EXPECT_EQ(std::get<int>(*store.lastChanges.at("session")), 1);
}

namespace {

// A 256 KiB tmpfs mounted for the test; unavailable without the right to mount.
class SmallTmpfs {
public:
    SmallTmpfs() : dir_("tmpfs") {
        mounted_ = mount("tmpfs", dir_.path().c_str(), "tmpfs", 0, "size=256k,mode=0777") == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) umount2(dir_.path().c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    std::string file(const std::string& name) const { return dir_.file(name); }

private:
    ScratchFolder dir_;
    bool mounted_ = false;
};

// Fills the file system with one file until a write fails.
void fill(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    std::string block(4096, 'x');
    while (out.write(block.data(), std::streamsize(block.size())) && out.flush()) {}
}

}  // namespace

TEST(FullDisk, ARealStoreOnAFullFileSystemKeepsItsWritesUntilSpaceReturns) {
    SmallTmpfs disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here; the test above covers the behaviour";
    const std::string path = disk.file("prefs.sqlite");
    engine::LogCapture log;
    {
        engine::Runtime rt(engine::openSqliteSettings(path));
        rt.settings().setInt("World1LevelCompleted", 3);
        rt.step(1.f / 60);
        fill(disk.file("filler"));
        // Enough new data that the write-ahead log must grow.
        for (int i = 0; i < 60; ++i) rt.settings().setString("big" + std::to_string(i), std::string(1000, 'y'));
        rt.settings().setInt("World1LevelCompleted", 4);
        for (int i = 0; i < 120; ++i) rt.step(1.f / 60);
        ASSERT_TRUE(rt.settings().saveProblem()) << "the full disk was not met";
        EXPECT_EQ(*rt.settings().saveProblem(), "database or disk is full");
        EXPECT_EQ(log.count("Progress cannot be saved: database or disk is full (will keep retrying)"), 1);

        fs::remove(disk.file("filler"));
        for (int i = 0; i < 200 && rt.settings().saveProblem(); ++i) rt.step(1.f / 60);
        EXPECT_FALSE(rt.settings().saveProblem()) << *rt.settings().saveProblem();
    }
    auto reopened = engine::openSqliteSettings(path);
    EXPECT_EQ(reopened->getInt("World1LevelCompleted", -1), 4);
    EXPECT_EQ(reopened->getString("big59").size(), 1000u);
}

// A start on a disk that is already full: the one line names the full disk
// (SQLite reports it as an I/O error), and the store keeps every byte.
TEST(FullDisk, AStartOnAFullDiskSaysSoAndLeavesTheStoreAsItIs) {
    SmallTmpfs disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    const std::string path = disk.file("prefs.sqlite");
    writeWholeStore(path, 20);
    const std::string before = readBytes(path);
    writeBytes(disk.file("tessaline.lock"), "");
    fill(disk.file("filler"));

    GameRun run = runGame({{"--headless", "--frames", "30", "--data-dir", fs::path(path).parent_path().string()}});

    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("prefs.sqlite cannot be written: the disk is full"), std::string::npos) << run.err;
    EXPECT_TRUE(readBytes(path) == before) << "the store's bytes changed";
}

// The notice in the smallest window: texts keep a readable pixel size there,
// so the line wraps inside the bar (two lines tall) instead of running past
// both edges of the view.
TEST(FullDisk, TheNoticeStaysInsideASmallWindow) {
    struct Shape {
        int width, height;
        bool twoLines;
    };
    for (Shape s : {Shape{540, 960, false}, Shape{240, 320, true}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        Harness h;
        h.rt.camera().setViewport(s.width, s.height);
        auto& store = static_cast<engine::MemorySettingsStore&>(h.prefs());
        startLevel0(h);
        store.failWith = "attempt to write a readonly database";
        h.prefs().setInt("IsGameShared", 1);
        h.frames(2);
        engine::GameObject* bar = h.find(SaveProblemNotice::BAR_NAME);
        engine::GameObject* text = h.find(SaveProblemNotice::TEXT_NAME);
        ASSERT_TRUE(bar && text);
        const engine::Camera& cam = h.rt.camera();
        auto* tr = text->getComponent<engine::TextRenderer>();
        EXPECT_GT(tr->maxWidth, 0.f) << "the line wraps rather than leaving the view";
        EXPECT_LE(tr->maxWidth, cam.visibleWorldWidth());
        const float line = std::max(tr->fontSize, engine::TextRenderer::kMinReadablePixels / cam.pixelsPerUnit());
        const float height = bar->getComponent<engine::SpriteRenderer>()->size.y;
        if (s.twoLines) EXPECT_GE(height, 2 * line);
        else EXPECT_FLOAT_EQ(height, 0.55f);
        EXPECT_FLOAT_EQ(bar->getComponent<engine::SpriteRenderer>()->size.x, cam.visibleWorldWidth());
        store.failWith.clear();
    }
}
