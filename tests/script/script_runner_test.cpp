/*
 * Runs short scripts through ScriptRunner and checks the exit code, the error text and the effect
 * on the runtime. A script is checked whole before it starts, so a malformed line gives
 * kScriptError with no frame run, while a step that cannot be done gives kScriptFailed and stops
 * the rest. Bad arguments to an extension also count as kScriptError. The screen, point, command
 * and dump section registered here stand for what a game would add. Runtime, settings and log last
 * for a whole test, so a later run() sees what earlier ones left.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "engine/script/script_runner.h"

using namespace engine;
using engine::script::ScriptRunner;

namespace {

// Records what one frame's input looked like, in world coordinates.
struct PointerProbe : Component {
    // Static because the screen's set-up code creates the probe and has no way to hand it a list.
    // The fixture sets it before each test and clears it afterwards; Update uses it unchecked, so
    // a probe may only run in between.
    static inline std::vector<std::string>* events = nullptr;
    void Update() override {
        auto& in = runtime().input();
        auto at = [&] {
            Vec3 w = runtime().camera().screenToWorld(in.pointerPosition());
            // Tenths of a unit, rounded, keep small errors of the screen conversion out of the
            // text: a tap at 1.5, -2 reads "15,-20".
            return std::to_string(int(std::lround(w.x * 10))) + "," + std::to_string(int(std::lround(w.y * 10)));
        };
        if (in.pointerPressedThisFrame()) events->push_back("press@" + at() + "#" + std::to_string(runtime().frameCount()));
        if (in.pointerReleasedThisFrame()) events->push_back("release#" + std::to_string(runtime().frameCount()));
        if (in.keyDownThisFrame(Key::Back)) events->push_back("back");
        if (in.keyDownThisFrame(Key::Right)) events->push_back("right");
    }
};

// Creation order matters, because the tests also pick objects by index: the probe is 0 and the
// button 1. "Hidden" is there to be left out of dumps and refused by tap-object.
ScreenRegistration screen("ScriptTestScreen", [](Runtime& rt) {
    rt.createObject("Probe").addComponent<PointerProbe>();
    auto& button = rt.createObject("Play Button");
    button.tag = "Button";
    button.transform().localPosition = {1, 2, -1};
    button.transform().localScale = {0.5f, 0.5f, 1};
    button.addComponent<TextRenderer>()->text = "Play";
    rt.createObject("Hidden").setActive(false);
});

// Shows the three answers a point can give: true with x and y filled in, false when there is no
// such point, which fails the run, and an exception for bad arguments, which is a script error.
ScriptPointRegistration spot("test-spot", [](Runtime&, const std::vector<std::string>& args, float& x, float& y) {
    if (args.size() != 1) throw std::invalid_argument("usage: test-spot N");
    if (args[0] == "9") return false;
    x = std::stof(args[0]);
    y = -1;
    return true;
});
// Keeps its sum in the settings, so a script can read it both as prefs.total and through the dump
// section below.
ScriptCommandRegistration addCommand("test-add", [](Runtime& rt, const std::vector<std::string>& args) {
    if (args.size() != 1) throw std::invalid_argument("usage: test-add N");
    rt.settings().setInt("total", rt.settings().getInt("total") + std::stoi(args[0]));
});
ScriptSectionRegistration section("testSection", [](Runtime& rt) { return nlohmann::json{{"total", rt.settings().getInt("total")}}; });

class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PointerProbe::events = &events;
        // The probe turns pixels back into world units through this camera, so the viewport is set
        // before any input is sent.
        rt.camera().setViewport(540, 960);
    }
    void TearDown() override { PointerProbe::events = nullptr; }
    int run(const std::string& text) { return runner.run(text, "t.txt"); }
    // Parsing line by line also proves that each dump takes exactly one line, since a broken one
    // would make parse throw. The member needs this-> because the local result has the same name.
    std::vector<nlohmann::json> dumps() const {
        std::vector<nlohmann::json> out;
        std::istringstream lines(this->out.str());
        for (std::string line; std::getline(lines, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }

    // Declared before the runtime, so it is destroyed after it and outlives the probes that write
    // to it.
    std::vector<std::string> events;
    Runtime rt;
    LogCapture log;
    std::ostringstream out, err;
    // Declared last because it is built from the runtime and both streams, which must exist first.
    ScriptRunner runner{rt, out, err};
};

}  // namespace

TEST_F(ScriptRunnerTest, ScriptErrorsNameTheLineAndNothingRuns) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"frames 2\n\n# comment\nbogus 1\n", 4, "unknown command 'bogus'"},
        {"frames x\n", 1, "frames needs a whole number"},
        {"frames -3\n", 1, "frames needs a whole number"},
        {"wait soon\n", 1, "wait needs a number"},
        {"tap 1\n", 1, "usage: tap X Y"},
        {"down 1 y\n", 1, "Y must be a number"},
        {"up now\n", 1, "usage: up"},
        {"key space\n", 1, "unknown key 'space'"},
        {"set-int k 1.5\n", 1, "must be a 32-bit integer"},
        {"set-int k 99999999999\n", 1, "must be a 32-bit integer"},
        {"set-float k\n", 1, "usage: set-float KEY VALUE"},
        {"expect screen\n", 1, "usage: expect PATH VALUE"},
        {"expect prefs..x 1\n", 1, "empty name in path"},
        {"expect objects[first].x 1\n", 1, "bad index [first]"},
        {"expect objects[0 1\n", 1, "usage: expect PATH VALUE"},
        {"tap-object\n", 1, "usage: tap-object NAME"},
        {"frames 1\nscreenshot shot.jpg\n", 2, "needs a .png file name"},
        // The script's own text in a message is escaped: one line, no terminal sequence.
        {"screen Main\x1b[2J\n", 1, "unknown screen 'Main\\x1b[2J'"},
        {"bo\agus\n", 1, "unknown command 'bo\\x07gus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Cleared for each case, so that a message left by an earlier script cannot satisfy the
        // checks.
        err.str("");
        EXPECT_EQ(run(c.script), script::kScriptError);
        EXPECT_NE(err.str().find("t.txt:" + std::to_string(c.line) + ": "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
    EXPECT_EQ(rt.frameCount(), 0) << "a script with an error does not start";
}

TEST_F(ScriptRunnerTest, ExpectMismatchStopsWithLineExpectedAndActual) {
    int code = run("set-int a 1\nexpect prefs.a 1\nexpect prefs.a 2\nframes 5\n");
    EXPECT_EQ(code, script::kScriptFailed);
    EXPECT_EQ(err.str(), "t.txt:3: expect prefs.a: expected 2, got 1\n");
    EXPECT_EQ(rt.frameCount(), 0) << "the lines after a failed expectation do not run";
}

TEST_F(ScriptRunnerTest, ExpectComparesJsonValuesOrText) {
    rt.loadScreenNow("ScriptTestScreen");
    // Numbers are compared by value with a small tolerance, so 0.10001 matches 0.1 and 3.0 matches
    // 3. Text may be given bare or in quotes. A name in brackets may contain a space, and a whole
    // array can be compared at once.
    EXPECT_EQ(run("set-float f 0.1\n"
                  "set-string s two words\n"
                  "set-int i 3\n"
                  "expect prefs.f 0.1\n"
                  "expect prefs.f 0.10001\n"
                  "expect prefs.i 3.0\n"
                  "expect prefs.s two words\n"
                  "expect prefs.s \"two words\"\n"
                  "expect screen ScriptTestScreen\n"
                  "expect objects[name=Play Button].text Play\n"
                  "expect objects[name=Play Button].scale[0] 0.5\n"
                  "expect objects[name=Play Button].scale [0.5,0.5,1]\n"
                  "expect objects[1].tag Button\n"
                  "expect testSection.total 0\n"),
              script::kScriptOk)
        << err.str();
    // Each line is well formed but untrue, and runs alone because the first failure ends a script.
    // A missing setting does not pass as 0, "Hidden" is not among the listed objects, index 7 is
    // past the two active ones, and "two" does not match "two words".
    const char* failing[] = {"expect prefs.i 4\n", "expect prefs.missing 0\n", "expect objects[name=Hidden].name Hidden\n",
                             "expect objects[7].name Probe\n", "expect prefs.s two\n", "expect prefs.i \"4\"\n"};
    for (const char* line : failing) {
        SCOPED_TRACE(line);
        EXPECT_EQ(run(line), script::kScriptFailed);
    }
}

TEST_F(ScriptRunnerTest, DumpIsOneJsonLineOfActiveObjectsPrefsAndTheLogSinceTheLastDump) {
    rt.loadScreenNow("ScriptTestScreen");
    Log::info("before the first dump");
    ASSERT_EQ(run("set-int count 2\ndump\nframes 2\ndump\n"), script::kScriptOk) << err.str();
    auto d = dumps();
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0]["screen"], "ScriptTestScreen");
    EXPECT_EQ(d[0]["prefs"], (nlohmann::json{{"count", 2}}));
    EXPECT_EQ(d[0]["log"], nlohmann::json::array({"before the first dump"}));
    EXPECT_EQ(d[1]["log"], nlohmann::json::array()) << "each dump shows only the lines since the previous one";
    // Setting a value and dumping take no frames, so only "frames 2" has moved the counter.
    EXPECT_EQ(d[1]["frame"], 2);

    auto& objects = d[0]["objects"];
    ASSERT_EQ(objects.size(), 2u) << "inactive objects are left out";
    // The whole object is compared, so a member too many would fail as well as a wrong value.
    EXPECT_EQ(objects[0], (nlohmann::json{{"name", "Probe"}, {"tag", "Untagged"}, {"x", 0}, {"y", 0}, {"z", 0},
                                          {"scale", {1, 1, 1}}}))
        << "no text member without a text renderer";
    EXPECT_EQ(objects[1], (nlohmann::json{{"name", "Play Button"}, {"tag", "Button"}, {"x", 1}, {"y", 2}, {"z", -1},
                                          {"scale", {0.5, 0.5, 1}}, {"text", "Play"}}));
    EXPECT_TRUE(d[0].contains("testSection")) << "extension sections are added to every dump";
}

TEST_F(ScriptRunnerTest, PointerAndKeyCommandsArriveAsFrameInput) {
    rt.loadScreenNow("ScriptTestScreen");
    ASSERT_EQ(run("tap 1.5 -2\n"
                  "tap-object Play Button\n"
                  "down 0 0\n"
                  "move 1 1\n"
                  "up\n"
                  "tap test-spot 2\n"
                  "key back\n"
                  "frames 1\n"
                  "key right\n"),
              script::kScriptOk)
        << err.str();
    // The number after # is the frame. A tap takes two frames, press and then release, so the
    // first two taps fill frames 1 to 4. "down" is frame 5, "move" frame 6, which the probe does
    // not record, and "up" frame 7. The named point gives x 2 and y -1, seen as "20,-10" in frame
    // 8.
    EXPECT_EQ(events, (std::vector<std::string>{"press@15,-20#1", "release#2", "press@10,20#3", "release#4", "press@0,0#5",
                                                "release#7", "press@20,-10#8", "release#9", "back", "right"}));
}

TEST_F(ScriptRunnerTest, StepsThatCannotBeDoneFailTheRun) {
    rt.loadScreenNow("ScriptTestScreen");
    // The object exists but is inactive, and for tap-object that is the same as not being there.
    EXPECT_EQ(run("tap-object Hidden\n"), script::kScriptFailed);
    EXPECT_NE(err.str().find("t.txt:1: no active object named 'Hidden'"), std::string::npos) << err.str();
    EXPECT_EQ(run("tap test-spot 9\n"), script::kScriptFailed) << "a resolver that knows no such point";
    EXPECT_EQ(run("tap test-spot\n"), script::kScriptError) << "a resolver's bad argument";
    EXPECT_EQ(run("screen NoSuchScreen\n"), script::kScriptError);

    // The runner leaves the drawing to this function and goes by its result: false fails the step.
    // The function set below takes its place and records the path, which arrives unchanged.
    runner.setScreenshot([](Runtime&, const std::string&) { return false; });
    EXPECT_EQ(run("screenshot out.png\n"), script::kScriptFailed);
    std::string written;
    runner.setScreenshot([&](Runtime&, const std::string& path) {
        written = path;
        return true;
    });
    EXPECT_EQ(run("screenshot out.png\n"), script::kScriptOk);
    EXPECT_EQ(written, "out.png");
}

TEST_F(ScriptRunnerTest, ExtensionCommandsRunAndReportBadArgumentsWithTheLine) {
    EXPECT_EQ(run("test-add 2\ntest-add 3\nexpect prefs.total 5\n"), script::kScriptOk) << err.str();
    EXPECT_EQ(run("frames 1\ntest-add\n"), script::kScriptError);
    // The text of the exception thrown by the command is passed on behind the file, the line and
    // the command's name.
    EXPECT_NE(err.str().find("t.txt:2: test-add: usage: test-add N"), std::string::npos) << err.str();
}

TEST_F(ScriptRunnerTest, WaitRunsTheFramesCoveringTheTimeAndExpectLogReadsTheWindow) {
    ASSERT_EQ(run("wait 0.5\n"), script::kScriptOk);
    // Half a second is 30 frames, so a script's clock runs at 60 frames a second. Waiting 0
    // seconds adds none.
    EXPECT_EQ(rt.frameCount(), 30);
    EXPECT_EQ(run("wait 0\n"), script::kScriptOk);
    EXPECT_EQ(rt.frameCount(), 30);
    Log::info("Opening :Somewhere");
    EXPECT_EQ(run("expect-log Opening :Somewhere\n"), script::kScriptOk);
    // The earlier expect-log did not use up the line, which is still there for this run's dump.
    // The dump closes that window, so the same text is no longer found.
    EXPECT_EQ(run("dump\nexpect-log Opening :Somewhere\n"), script::kScriptFailed) << "a dump starts a new window";
}

namespace {
struct Quitter : Component {
    void Update() override {
        // Asks once, during the third frame, well inside the first "frames 10".
        if (runtime().frameCount() == 3) runtime().requestQuit();
    }
};
}  // namespace

TEST_F(ScriptRunnerTest, TheScriptEndsWhenTheGameQuits) {
    rt.createObject("quitter").addComponent<Quitter>();
    EXPECT_EQ(run("frames 10\nframes 10\n"), script::kScriptOk);
    EXPECT_EQ(rt.frameCount(), 3);
    EXPECT_NE(err.str().find("t.txt:2: the game quit"), std::string::npos) << err.str();
}
