#pragma once
// Runs the real game executable (built next to the benchmark binary) as a
// child process with its output thrown away, for the benchmarks that time
// or weigh whole runs.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench_child {

inline std::filesystem::path gameBinary() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tessaline";
}

// Starts `args` (the program first) with its output thrown away; the
// child's pid, or -1 when it could not start.
inline pid_t spawnQuiet(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Runs the game with the arguments; false when it could not start or failed.
// `usage` receives the child's resource use (peak memory, times).
inline bool runGame(const std::vector<std::string>& args, rusage* usage) {
    std::vector<std::string> all{gameBinary().string()};
    all.insert(all.end(), args.begin(), args.end());
    const pid_t pid = spawnQuiet(all);
    if (pid < 0) return false;
    int status = 0;
    if (wait4(pid, &status, 0, usage) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace bench_child
