#pragma once
#include <string>

namespace engine {

// Keeps a data folder for one running game: an exclusive lock on a lock file
// in the folder, held while this object lives. The operating system drops
// the lock when the process ends in any way, so a crash never leaves the
// folder locked. What to tell the player is left to the caller.
class FolderLock {
public:
    enum class Result { Held, InUse, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on `folder`/tessaline.lock without waiting; on Failed,
    // `error` says why (e.g. the folder cannot be written).
    Result acquire(const std::string& folder, std::string& error);
    bool held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "tessaline.lock";

private:
    int fd_ = -1;
};

}  // namespace engine
