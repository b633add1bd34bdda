// What a run prints on the terminal: warnings and errors only, unless
// --verbose; the log itself keeps every line for dumps and expect-log.
#include <gtest/gtest.h>

#include <fstream>

#include "support/game_process.h"
#include "support/store_files.h"

namespace {

// Runs the game headless on the given folder and hands back its exit code and both output streams.
// Only the first extra argument is checked for --script, so a script must lead the list; otherwise
// --frames 300 is added to end the run. For {"--verbose"} the arguments become --headless
// --data-dir <folder> --frames 300 --verbose.
GameRun start(const ScratchFolder& dir, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--data-dir", dir.path()};
    if (extra.empty() || extra[0] != "--script") args.insert(args.end(), {"--frames", "300"});
    args.insert(args.end(), extra.begin(), extra.end());
    return runGame({args});
}

}  // namespace

TEST(TerminalOutput, AStartPrintsNothingButWarningsAndErrorsUnlessVerbose) {
    ScratchFolder quiet("quiet");
    GameRun run = start(quiet);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "") << "no debug lines";
    EXPECT_EQ(run.out, "");

    ScratchFolder verbose("verbose");
    run = start(verbose, {"--verbose"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Matched as exact substrings, so the odd spelling and the double space are part of the
    // expected text.
    for (const char* line : {"first tiume\n", "kochava time  30\n", "Opening :MainMenu\n"})
        EXPECT_NE(run.err.find(line), std::string::npos) << line << " in:\n" << run.err;

    ScratchFolder warned("warned");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // game starts.
    std::ofstream(warned.file("game_config.json")) << R"({"sound": true})";
    run = start(warned);
    EXPECT_EQ(run.err, "error: " + warned.file("game_config.json") +
                           ": key \"sound\" is not a known key; the built-in value stays\n");
}

TEST(TerminalOutput, TheLogStillHoldsEveryLineForTheScript) {
    ScratchFolder dir("scripted");
    std::ofstream(dir.file("session.txt")) << "wait 4\nexpect-log Opening :MainMenu\nlevel 0 0\nscreen GamePlay\n"
                                              "expect-log LevelData: 3,3,7,4\n";
    GameRun run = start(dir, {"--script", dir.file("session.txt")});
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The expect-log lines matched, yet none of them reached stderr.
    EXPECT_EQ(run.err, "");
}
