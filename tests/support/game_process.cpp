/*
 * Runs the game by fork and exec and gathers its exit code or signal, its peak memory and its
 * output. runGame makes two temporary files, startGame forks a child that writes to them, and
 * finishGame waits for it; the files are then read and removed. The program is chosen in the
 * parent before the fork and looked up again in the child, which inherits any copy already made.
 */
#include "support/game_process.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef TESSALINE_GAME_PATH
#error "TESSALINE_GAME_PATH names the game executable the process tests run"
#endif

namespace {

// A file that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Under root, the game run as "nobody" may not reach the build folder (a
// home folder of mode 0700, say): it runs from a copy any user may execute.
const std::string& executableFor(const GameLaunch& launch) {
    // A named program is used as it is, even when the run is unprivileged.
    if (!launch.program.empty()) return launch.program;
    if (!(launch.asUnprivileged && runningAsRoot())) return gameExecutable();
    // Made once per test process. The pid in the name keeps test processes running side by side
    // from overwriting each other's copy.
    static const std::string copy = [] {
        std::string target = "/tmp/tessaline-game-" + std::to_string(getpid());
        std::filesystem::copy_file(gameExecutable(), target, std::filesystem::copy_options::overwrite_existing);
        chmod(target.c_str(), 0755);
        std::atexit([] { std::remove(("/tmp/tessaline-game-" + std::to_string(getpid())).c_str()); });
        return target;
    }();
    return copy;
}

// Runs only in the child and never returns. Exit code 120 means that the change of user failed,
// and 127 that the program could not be executed.
[[noreturn]] void execGame(const GameLaunch& launch, int outFd, int errFd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that failed half-way
    dup2(outFd, 1);
    dup2(errFd, 2);
    // Chosen while still root: after setuid the copy would no longer be picked.
    const std::string& executable = executableFor(launch);
    if (launch.asUnprivileged && runningAsRoot()) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (setgid(unprivilegedGid()) != 0 || setuid(unprivilegedUid()) != 0) _exit(120);
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (auto& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

}  // namespace

const std::string& gameExecutable() {
    static const std::string path = TESSALINE_GAME_PATH;
    return path;
}

std::string toolsExecutable() {
#ifdef TESSALINE_TOOLS_PATH
    return TESSALINE_TOOLS_PATH;
#else
    return {};
#endif
}

bool runningAsRoot() { return geteuid() == 0; }

uid_t unprivilegedUid() {
    const passwd* p = getpwnam("nobody");
    return p ? p->pw_uid : 65534;
}

gid_t unprivilegedGid() {
    const passwd* p = getpwnam("nobody");
    return p ? p->pw_gid : 65534;
}

pid_t startGame(const GameLaunch& launch, const std::string& outFile, const std::string& errFile) {
    executableFor(launch);  // any copy is made here, not in the child
    // The close-on-exec flag does not pass to the duplicates on 1 and 2, so the game keeps just
    // those two.
    int outFd = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    int errFd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_t pid = fork();
    if (pid == 0) execGame(launch, outFd, errFd);
    close(outFd);
    close(errFd);
    return pid;
}

GameRun finishGame(pid_t pid) {
    GameRun run;
    int status = 0;
    rusage usage{};
    // If the wait fails, the result keeps exit code -1 and signal 0, whereas a death by signal has
    // a signal number.
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.peakKilobytes = usage.ru_maxrss;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

GameRun runGame(const GameLaunch& launch) {
    char outName[] = "/tmp/tessaline-out-XXXXXX", errName[] = "/tmp/tessaline-err-XXXXXX";
    // mkstemp only reserves unique names here; startGame opens the files again by name, so these
    // descriptors can be closed at once.
    int outFd = mkstemp(outName), errFd = mkstemp(errName);
    close(outFd);
    close(errFd);
    GameRun run = finishGame(startGame(launch, outName, errName));
    run.out = readFile(outName);
    run.err = readFile(errName);
    std::remove(outName);
    std::remove(errName);
    return run;
}
