/*
 * Checks which folder is chosen for the game's data, from plain arguments rather than the real
 * environment, and then that the folder can be created on disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "app/data_folder.h"

namespace fs = std::filesystem;

TEST(DataFolder, CommandLineThenXdgThenHome) {
    EXPECT_EQ(dataFolderFor(std::string("mine"), "/xdg", "/home/p"), fs::path("mine"));
    EXPECT_EQ(dataFolderFor(std::nullopt, "/xdg", "/home/p"), fs::path("/xdg/tessaline"));
    EXPECT_EQ(dataFolderFor(std::nullopt, nullptr, "/home/p"), fs::path("/home/p/.local/share/tessaline"));
    // XDG_DATA_HOME that is empty or relative is to be ignored.
    EXPECT_EQ(dataFolderFor(std::nullopt, "", "/home/p"), fs::path("/home/p/.local/share/tessaline"));
    EXPECT_EQ(dataFolderFor(std::nullopt, "rel/dir", "/home/p"), fs::path("/home/p/.local/share/tessaline"));
}

TEST(DataFolder, IsCreatedWhenMissingAndAFileInTheWayIsAnError) {
    // The process id keeps test runs at the same time apart, and the removal clears leftovers, so
    // the first call below really has to create both levels.
    fs::path base = fs::temp_directory_path() / ("tessaline-folder-" + std::to_string(getpid()));
    fs::remove_all(base);
    std::string error;
    EXPECT_TRUE(ensureDataFolder(base / "a" / "b", error)) << error;
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    EXPECT_TRUE(ensureDataFolder(base / "a" / "b", error)) << "an existing folder is fine";
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // next check.
    std::ofstream(base / "file") << "x";
    EXPECT_FALSE(ensureDataFolder(base / "file", error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
    fs::remove_all(base);
}
