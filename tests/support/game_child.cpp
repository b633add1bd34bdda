/*
 * Spawns the game as a child process and sees to its end. The constructor hands it the parent's
 * environment with further entries appended, and joins both output streams in one file. kill9 only
 * sends the signal; wait collects the status and marks the child as reaped, after which no call
 * signals or waits for that pid again. The destructor kills and reaps a child that was not waited
 * for.
 */
#include "support/game_child.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/game_process.h"

extern char** environ;

GameChild::GameChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                     const std::string& outputFile) {
    std::string game = gameExecutable();
    std::vector<std::string> all = args;
    all.insert(all.begin(), game);
    std::vector<char*> argv;
    // The pointers refer to the strings in all, so that vector must not change until the spawn is
    // done.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> extra = env;
    extra.push_back("SDL_VIDEODRIVER=offscreen");
    extra.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (auto& e : extra) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    if (posix_spawn(&pid_, game.c_str(), &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
}

GameChild::~GameChild() {
    if (pid_ > 0 && !reaped_) {
        ::kill(pid_, SIGKILL);
        wait();
    }
}

// A second call, or one after a failed start, returns 0 without waiting.
int GameChild::wait() {
    int status = 0;
    if (pid_ > 0 && !reaped_) ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return status;
}

void GameChild::kill9() {
    if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
}
