#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// Runs the real game executable as a child process for tests that need a
// whole run: its exit code, standard output and standard error. The game is
// the one built beside the tests.
struct GameRun {
    int exitCode = -1;  // -1 when it ended by a signal
    int signal = 0;
    std::string out, err;
    long peakKilobytes = 0;  // the child's peak resident memory
};

struct GameLaunch {
    std::vector<std::string> args;
    // When the tests run as root, run the game as "nobody", so file and
    // folder permissions mean what they mean to a player.
    bool asUnprivileged = false;
    // Another executable of the build (e.g. the tools); empty: the game.
    std::string program;
};

const std::string& gameExecutable();
// The developer tools executable; empty when the build has none.
std::string toolsExecutable();
GameRun runGame(const GameLaunch& launch);

// Starts the game and returns at once; standard output and error go to the
// given files. finishGame waits for it.
pid_t startGame(const GameLaunch& launch, const std::string& outFile, const std::string& errFile);
GameRun finishGame(pid_t pid);

// True when tests run as root (file permissions do not stop root).
bool runningAsRoot();
// The user the game runs as with asUnprivileged.
uid_t unprivilegedUid();
gid_t unprivilegedGid();
