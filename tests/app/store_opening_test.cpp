// What the player is offered for a store that cannot be used at start: only
// a damaged store may be moved aside, only at the player's word, and the
// file is then renamed, never deleted; otherwise it stays as it is.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/store_opening.h"
#include "support/store_files.h"

namespace fs = std::filesystem;

namespace {

// Records what the question callback was given, so a test can check the wording, the offer and how
// often the player was asked.
struct Asked {
    int times = 0;
    std::string message;
    bool offered = false;
};

// The record is captured by reference and must outlive the returned callback; the choice is
// copied. The same answer comes back whether or not moving the file was offered.
AskAboutStore answering(DamagedStoreChoice choice, Asked& asked) {
    return [choice, &asked](const std::string& message, bool offer) {
        ++asked.times;
        asked.message = message;
        asked.offered = offer;
        return choice;
    };
}

// Random bytes at the store's path stand for a damaged file: it exists and can be read, but is no
// store.
std::string damagedStoreIn(const ScratchFolder& dir) {
    std::string path = dir.file("prefs.sqlite");
    writeBytes(path, randomBytes(8192, 9));
    return path;
}

// rfind with position 0 matches only at the start of the name, so \"prefs.sqlite.damaged-1\" is
// found and \"prefs.sqlite\" itself is not.
std::vector<fs::path> asideFiles(const ScratchFolder& dir) {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0) found.push_back(e.path());
    return found;
}

}  // namespace

TEST(StoreOpening, MovingADamagedStoreAsideAtThePlayersWordStartsAfresh) {
    ScratchFolder dir("opening");
    const std::string path = damagedStoreIn(dir);
    // Read before opening, because afterwards a fresh store takes this path and the old content
    // must be found in the renamed file.
    const std::string bytes = readBytes(path);
    Asked asked;
    std::FILE* err = std::tmpfile();
    auto store = openStoreOrExplain(path, answering(DamagedStoreChoice::MoveAside, asked), err);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(asked.times, 1);
    EXPECT_TRUE(asked.offered);
    EXPECT_EQ(asked.message.rfind("The settings store " + path + " is not a settings store", 0), 0u) << asked.message;
    auto aside = asideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0].string()) == bytes) << "the damaged file is kept as it was";
    store->setInt("World1LevelCompleted", 2);
    EXPECT_TRUE(store->commitNow()) << "the fresh store works";
    std::fclose(err);
}

TEST(StoreOpening, QuittingOrNoDialogLeavesTheStoreAsItIs) {
    // Each answer gets its own folder and damaged file, so neither case can affect the other.
    for (DamagedStoreChoice choice : {DamagedStoreChoice::Quit, DamagedStoreChoice::CannotAsk}) {
        ScratchFolder dir("opening");
        const std::string path = damagedStoreIn(dir);
        const std::string bytes = readBytes(path);
        Asked asked;
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(openStoreOrExplain(path, answering(choice, asked), err), nullptr);
        EXPECT_TRUE(asideFiles(dir).empty());
        EXPECT_TRUE(readBytes(path) == bytes);
        std::fclose(err);
    }
}

TEST(StoreOpening, AStoreThatIsOnlyUnusableIsNeverOfferedToBeMovedAside) {
    ScratchFolder dir("opening");
    const std::string path = dir.file("prefs.sqlite");
    // The null device opens without trouble but reads as empty and discards writes, so it cannot
    // serve as a store, yet holds no damaged data worth moving.
    fs::create_symlink("/dev/null", path);
    Asked asked;
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(openStoreOrExplain(path, answering(DamagedStoreChoice::MoveAside, asked), err), nullptr);
    // The player is still told once, but without the offer.
    EXPECT_EQ(asked.times, 1);
    EXPECT_FALSE(asked.offered);
    EXPECT_TRUE(fs::is_symlink(path)) << "left where it is, even when the answer was to move it";
    std::fclose(err);
}
