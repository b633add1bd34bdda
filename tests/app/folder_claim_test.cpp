// What a second game on the same data folder, or a folder that cannot be
// used, tells the player at start: one line on the error stream and, in the
// window, the same reason in a dialog (no window would open otherwise).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/folder_claim.h"
#include "support/store_files.h"

namespace {

std::string everythingWritten(std::FILE* f) {
    std::rewind(f);
    std::string text;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
    return text;
}

}  // namespace

TEST(FolderClaim, AFolderInUseOrUnusableIsToldInTheWindowAndOnTheErrorStream) {
    ScratchFolder dir("claim");
    engine::FolderLock firstGame;
    std::string why;
    ASSERT_EQ(firstGame.acquire(dir.path(), why), engine::FolderLock::Result::Held);
    writeBytes(dir.file("a-file"), "not a folder");

    struct Case {
        std::string folder;
        std::string line;  // what the error stream and the dialog both say
    };
    const std::vector<Case> cases = {
        {dir.path(), "the data folder " + dir.path() + " is in use by another running Tessaline"},
        {dir.file("a-file"), "cannot create the data folder " + dir.file("a-file") + ": Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::vector<std::string> told;
        std::FILE* err = std::tmpfile();
        engine::FolderLock lock;
        EXPECT_FALSE(claimDataFolder(c.folder, lock, [&](const std::string& s) { told.push_back(s); }, err));
        EXPECT_FALSE(lock.held());
        EXPECT_EQ(everythingWritten(err), "tessaline: " + c.line + "\n");
        std::string sentence = c.line + ".";
        sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
        EXPECT_EQ(told, std::vector<std::string>{sentence});

        std::FILE* headlessErr = std::tmpfile();
        engine::FolderLock headlessLock;
        EXPECT_FALSE(claimDataFolder(c.folder, headlessLock, TellPlayer{}, headlessErr));
        EXPECT_EQ(everythingWritten(headlessErr), "tessaline: " + c.line + "\n");
        std::fclose(err);
        std::fclose(headlessErr);
    }
}

TEST(FolderClaim, AFreeFolderIsCreatedAndLockedWithoutAWord) {
    ScratchFolder dir("claim-free");
    const std::string folder = dir.file("new/data");
    std::vector<std::string> told;
    std::FILE* err = std::tmpfile();
    engine::FolderLock lock;
    EXPECT_TRUE(claimDataFolder(folder, lock, [&](const std::string& s) { told.push_back(s); }, err));
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(everythingWritten(err), "");
    std::fclose(err);
    engine::FolderLock second;
    std::string why;
    EXPECT_EQ(second.acquire(folder, why), engine::FolderLock::Result::InUse);
}
