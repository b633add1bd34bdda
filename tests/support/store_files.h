#pragma once
#include <string>

// Files and folders for store tests: a scratch folder any user may enter
// (the game may run as "nobody" under root), a whole settings store with
// enough keys to fill several pages, and byte-level reads and writes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& label);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A store as the game leaves it: "World1LevelCompleted" = 100, "session_count"
// = 3 and `fillerKeys` more string keys; closed, so the whole state is in the
// main file. Readable and writable by every user.
void writeWholeStore(const std::string& path, int fillerKeys = 300);

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
std::string randomBytes(size_t n, unsigned seed);
