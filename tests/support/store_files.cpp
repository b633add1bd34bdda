/*
 * Sets up and tears down files for settings store tests: a temporary folder that lives as long as
 * its object, a filled store, and raw bytes to read, write or generate.
 */
#include "support/store_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/settings.h"

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& label) {
    std::string pattern = (fs::temp_directory_path() / ("tessaline-" + label + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place and creates the folder for its owner alone, hence the
    // chmod below.
    char* made = mkdtemp(pattern.data());
    path_ = made ? made : pattern;
    chmod(path_.c_str(), 0777);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    // A test may have taken rights away, so the owner's come back before listing and removal.
    // Errors go to ec because a destructor must not throw.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto& entry : fs::directory_iterator(path_, ec))
        fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

void writeWholeStore(const std::string& path, int fillerKeys) {
    {
        auto store = engine::openSqliteSettings(path);
        store->setInt("World1LevelCompleted", 100);
        store->setInt("session_count", 3);
        for (int i = 0; i < fillerKeys; ++i)
            store->setString("filler" + std::to_string(i), std::string(40, char('a' + i % 26)));
        store->commitNow();
    }
    chmod(path.c_str(), 0666);
}

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    chmod(path.c_str(), 0666);
}

std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(n, '\0');
    // The standard fixes the mt19937 sequence, so a seed gives the same bytes on each run.
    for (auto& b : bytes) b = char(gen() & 0xff);
    return bytes;
}
