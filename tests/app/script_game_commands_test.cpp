#include <gtest/gtest.h>

#include <sstream>

#include "app/script_game_commands.h"
#include "engine/script/script_runner.h"
#include "support/harness.h"

namespace {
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

    EXPECT_EQ(runner.run("screen Nowhere\n"), engine::script::kScriptError);
    EXPECT_NE(err.str().find("unknown screen 'Nowhere'"), std::string::npos) << err.str();
    EXPECT_EQ(Scene::CURRENT_SCENE, "GameScriptTestSecond") << "a bad name changes nothing";
}
