/*
 * Takes a non-blocking exclusive flock on a file in the folder and keeps its descriptor open for
 * as long as the lock should last.
 */
#include "engine/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock::~FolderLock() {
    if (fd_ >= 0) close(fd_);  // closing releases the lock
}

FolderLock::Result FolderLock::acquire(const std::string& folder, std::string& error) {
    std::string path = folder + "/" + kFileName;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create the lock file " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    // The lock belongs to this one opening of the file, so a second acquire on the same folder
    // gives InUse even within this process.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may overwrite errno.
        int why = errno;
        close(fd);
        if (why == EWOULDBLOCK) return Result::InUse;
        error = "cannot lock " + path + ": " + std::strerror(why);
        return Result::Failed;
    }
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
    return Result::Held;
}

}  // namespace engine
