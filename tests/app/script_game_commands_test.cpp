/*
 * Runs short scripts through engine::script::ScriptRunner to check the commands the game adds to
 * it. registerGameScriptCommands has to come before run, and the runner works on the harness's
 * runtime and writes to two string streams. The tests tell three outcomes apart: 0 when every step
 * held, kScriptError when a line is wrong in itself and the script is refused, and kScriptFailed
 * when a correct line finds nothing to act on.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/script_game_commands.h"
#include "engine/script/script_runner.h"
#include "support/harness.h"

namespace {
// These globals register their screens before any test starts. Each screen creates one object, so
// objects[0] in a dump shows which screen is up.
engine::ScreenRegistration first("GameScriptTestFirst", [](engine::Runtime& rt) { rt.createObject("FirstThing"); });
engine::ScreenRegistration second("GameScriptTestSecond", [](engine::Runtime& rt) { rt.createObject("SecondThing"); });
}  // namespace

TEST(GameScriptCommands, ScreenGoesThroughTheHistoryAndDumpsShowThePreviousScreen) {
    Harness h;
    registerGameScriptCommands();
    std::ostringstream out, err;
    engine::script::ScriptRunner runner(h.rt, out, err);
    int code = runner.run(
        "screen GameScriptTestFirst\n"
        "screen GameScriptTestSecond\n"
        "expect screen GameScriptTestSecond\n"
        "expect previous GameScriptTestFirst\n"
        "expect objects[0].name SecondThing\n"
        "expect-log Opening :GameScriptTestSecond\n");
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(Scene::CURRENT_SCENE, "GameScriptTestSecond");

    // The same runner is used again, and err keeps what earlier runs wrote, so the message is
    // searched for rather than compared whole.
    EXPECT_EQ(runner.run("screen Nowhere\n"), engine::script::kScriptError);
    EXPECT_NE(err.str().find("unknown screen 'Nowhere'"), std::string::npos) << err.str();
    EXPECT_EQ(Scene::CURRENT_SCENE, "GameScriptTestSecond") << "a bad name changes nothing";
}

TEST(GameScriptCommands, BadGameCommandsStopTheScriptBeforeAnyLineRuns) {
    struct BadLine {
        const char* line;
        const char* says;
    };
    // Several values sit just past an edge: level 160 follows the last index 159, and cell 240
    // follows 239. On a 2 x 2 board the cells are 0 to 3, so start cell 9 is off it. The messages
    // for tap, down and move all begin with "cell" because they concern the cell argument, not the
    // command.
    const BadLine cases[] = {
        {"level 9 0", "script:3: level: world must be 0 … 7"},
        {"level 0 160", "script:3: level: level must be 0 … 159"},
        {"level 0", "script:3: level: usage: level WORLD INDEX"},
        {"tap cell x", "script:3: cell: bad cell 'x'"},
        {"down cell -1", "script:3: cell: no cell -1"},
        {"move cell 240", "script:3: cell: no cell 240 on any board"},
        {"screen Nowhere", "script:3: screen: unknown screen 'Nowhere'"},
        {"hint now", "script:3: hint: usage: hint"},
        {"drag-solution 2", "script:3: drag-solution: usage: drag-solution"},
        {"search", "script:3: search: usage: search ROWS,COLUMNS,START,BLOCKED..."},
        {"search 3,3", "script:3: search: level text with fewer than three numbers: 3,3"},
        {"search 2,2,9", "script:3: search: invalid board: start cell 9 is off the 2 x 2 board"},
    };
    for (const BadLine& c : cases) {
        SCOPED_TRACE(c.line);
        Harness h;
        registerGameScriptCommands();
        std::ostringstream out, err;
        engine::script::ScriptRunner runner(h.rt, out, err);
        int code = runner.run(std::string("set-int World1LevelCompleted 5\nscreen GameScriptTestFirst\n") + c.line + "\n");
        EXPECT_EQ(code, engine::script::kScriptError);
        EXPECT_EQ(err.str(), std::string(c.says) + "\n");
        EXPECT_FALSE(h.prefs().hasKey("World1LevelCompleted")) << "the earlier lines did not run";
        EXPECT_NE(Scene::CURRENT_SCENE, "GameScriptTestFirst");
    }
}

TEST(GameScriptCommands, AGameCommandWithNothingToActOnFailsTheRunNotTheScript) {
    // The arguments are right; the screen shown has no board, so the step
    // cannot be done: exit code 1 as for an expectation that differs.
    struct Step {
        const char* line;
        const char* says;
    };
    // The word "failed" in these messages marks a step that was tried, unlike the usage and range
    // messages for a refused script.
    const Step cases[] = {
        {"hint", "script:2: hint failed: no board on this screen"},
        {"drag-solution", "script:2: drag-solution failed: no board on this screen"},
        {"tap cell 3", "script:2: tap failed: no board on this screen"},
        {"disc-solve", "script:2: disc-solve failed: no disc board on this screen"},
    };
    for (const Step& c : cases) {
        SCOPED_TRACE(c.line);
        Harness h;
        registerGameScriptCommands();
        std::ostringstream out, err;
        engine::script::ScriptRunner runner(h.rt, out, err);
        int code = runner.run(std::string("screen GameScriptTestFirst\n") + c.line + "\n");
        EXPECT_EQ(code, engine::script::kScriptFailed);
        EXPECT_EQ(err.str(), std::string(c.says) + "\n");
    }
}

TEST(GameScriptCommands, SearchLogsWhatTheBoardsSearchFound) {
    // The hard 16 x 15 board is answered by the search with its SAT check;
    // a 2 x 2 board whose blocked corner strands a cell has no path.
    Harness h;
    registerGameScriptCommands();
    std::ostringstream out, err;
    engine::script::ScriptRunner runner(h.rt, out, err);
    // The numbers are rows, columns, start cell and then blocked cells. 16 x 15 gives 240 cells,
    // and the 12 blocked ones leave the 228 that the path must cover. On the 2 x 2 board the start
    // is cell 0 and cell 3 is blocked; cells 1 and 2 each touch only cell 0, so a path entering
    // one can never reach the other. The state and solve counts are compared exactly, so a change
    // in how the search proceeds shows up here even when its answer stays the same.
    int code = runner.run(
        "search 16,15,150,87,89,104,137,148,167,188,201,204,212,215,230\n"
        "expect-log Search 16 x 15: a covering path of 228 cells, 1656 states, 12 SAT solves\n"
        "search 2,2,0,3\n"
        "expect-log Search 2 x 2: no covering path, 1 states, 0 SAT solves\n");
    EXPECT_EQ(code, 0) << err.str() << out.str();
}
