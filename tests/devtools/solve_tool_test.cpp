// `tessaline-tools solve` end to end: each outcome has its own exit code and
// its own line on standard error.
#include <gtest/gtest.h>

#include "support/game_process.h"

TEST(SolveTool, EachOutcomeHasItsExitCodeAndLine) {
    if (toolsExecutable().empty()) GTEST_SKIP() << "this build has no tools";
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    const Case cases[] = {
        {{"solve", "3,3,7,4"}, 0, "search states"},
        {{"solve", "3,3,1"}, 1, "no covering path"},
        {{"solve", "3,4,12"}, 2, "invalid board: start cell 12 is off the 3 x 4 board\n"},
        {{"solve", "17,4,0"}, 2, "invalid board: rows must be 1 … 16, got 17\n"},
        {{"solve", "3,x,0"}, 2, "invalid board: not a number list: 3,x,0\n"},
        {{"solve", "--max-states", "50", "12,8,76,38,67"}, 3, "gave up after 5"},
        // A bad flag shows the usage, which names the flags.
        {{"solve", "--time-limit", "0", "3,3,7,4"}, 2, "solve [--max-states N] [--time-limit SECONDS] LEVELTEXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        GameRun run = runGame({c.args, false, toolsExecutable()});
        EXPECT_EQ(run.exitCode, c.code) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}
