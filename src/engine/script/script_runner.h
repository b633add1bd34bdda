#pragma once
#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/script/script_text.h"

namespace engine {
class Runtime;
}

namespace engine::script {

// Exit codes of a scripted session.
enum ExitCode : int {
    kScriptOk = 0,
    kScriptFailed = 1,  // an expectation differed, or a step could not be done
    kScriptError = 2,   // the script itself is wrong: unknown command, bad argument
};

// Runs a scripted session on a runtime, one command a line, at the headless
// frame time. Dumps go to `out` as one JSON line each; errors go to `err` as
// "SOURCE:LINE: message". The whole script is checked before the first
// command runs, so a typo on the last line fails at once. Commands added by
// the game through ScriptExtensions take precedence over the built-in ones.
class ScriptRunner {
public:
    using Screenshot = std::function<bool(Runtime&, const std::string& pngPath)>;
    static constexpr size_t kLogLinesKept = 10000;

    ScriptRunner(Runtime& rt, std::ostream& out, std::ostream& err);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Replaces the offscreen renderer used by `screenshot` (tests).
    void setScreenshot(Screenshot s) { screenshot_ = std::move(s); }

    int runFile(const std::string& path);
    int run(const std::string& text, const std::string& sourceName = "script");

    // The state a `dump` prints, without starting a new log window.
    nlohmann::json snapshot() const;

private:
    void check(const ScriptLine& line) const;
    void execute(const ScriptLine& line);
    void runFrames(int n);
    void pointerAt(const ScriptLine& line, int kind);
    void expect(const ScriptLine& line);
    void expectLog(const ScriptLine& line);
    void takeScreenshot(const ScriptLine& line);

    Runtime& rt_;
    std::ostream& out_;
    std::ostream& err_;
    Screenshot screenshot_;
    int logSink_ = 0;
    // Log lines since the last dump, the most recent kLogLinesKept of them.
    std::deque<std::string> logSinceDump_;
    // Sounds started before the last dump, counting those the runtime dropped.
    unsigned long long soundsAtDump_ = 0;
    float lastX_ = 0, lastY_ = 0;
};

}  // namespace engine::script
