#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// The game executable (built beside the tests) as a child process with extra
// environment entries and its output in one file, for tests that must kill
// a run or give it a secret through the environment.
class GameChild {
public:
    GameChild(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& outputFile);
    ~GameChild();  // kills a child still running
    bool started() const { return pid_ > 0; }
    // Waits for the end; the status as waitpid gives it.
    int wait();
    void kill9();

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};
