// The window command and its font: a TESSALINE_FONT that names no font file
// it can open ends the run at once with one line naming the setting and the
// font package, instead of opening a window without a word in it. (The
// child runs SDL's offscreen driver, so a window that does open keeps
// running until the test ends it.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/game_process.h"
#include "support/store_files.h"

namespace {

// Waits up to `seconds` for the game to end; a game still running is killed.
GameRun finishWithin(pid_t pid, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            GameRun run;
            if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    return finishGame(pid);
}

TEST(WindowFont, AFontSettingThatCannotBeOpenedIsOneLineAndExitCodeOne) {
    ScratchFolder dir("window-font");
    writeBytes(dir.file("not-a-font.ttf"), "plain text, no font tables\n");
    for (const std::string& font : {dir.file("not-a-font.ttf"), dir.file("missing.ttf")}) {
        SCOPED_TRACE(font);
        setenv("TESSALINE_FONT", font.c_str(), 1);
        GameLaunch launch;
        launch.args = {"--data-dir", dir.file("data")};
        const pid_t pid = startGame(launch, dir.file("out"), dir.file("err"));
        unsetenv("TESSALINE_FONT");
        const GameRun run = finishWithin(pid, 10);
        EXPECT_EQ(run.exitCode, 1);
        const std::string err = readBytes(dir.file("err"));
        EXPECT_NE(err.find("tessaline: TESSALINE_FONT names " + font + ", which cannot be opened as a font"),
                  std::string::npos)
            << err;
        EXPECT_NE(err.find("fonts-dejavu-core"), std::string::npos) << err;
        size_t lines = 0;  // lines of the game's own voice (the log writes there too)
        for (size_t at = err.find("tessaline: "); at != std::string::npos; at = err.find("tessaline: ", at + 1)) ++lines;
        EXPECT_EQ(lines, 1u) << err;
    }
}

}  // namespace
