/*
 * Plays a text script against a running game and turns the outcome into an exit code. The text is
 * split into lines, each line is checked, and then each is executed in order; a failing helper
 * throws StepError, which ends the session and is reported with the line it came from. Input steps
 * inject a press or move and run frames so that the game can react. Dumps and expectations read
 * the same snapshot, whose log and sound windows restart when a dump is printed. Pointer steps
 * share the last world position, which a later release uses.
 */
#include "engine/script/script_runner.h"

#include "engine/text/log_text.h"

#include <fstream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/backend/headless.h"
#include "engine/backend/window_module.h"
#include "engine/runtime.h"
#include "engine/script/script_dump.h"
#include "engine/script/script_extensions.h"
#include "engine/script/script_path.h"

namespace engine::script {

namespace {

// Ends the current step of the session with an exit code and a message.
struct StepError {
    int code;
    std::string message;
};

// Use this one when the script's text is at fault and stepFailed when the game's state is. Both
// are marked noreturn, which lets the lookup functions below end on an error without a return
// value.
[[noreturn]] void scriptError(const std::string& message) { throw StepError{kScriptError, message}; }
[[noreturn]] void stepFailed(const std::string& message) { throw StepError{kScriptFailed, message}; }

void needWords(const ScriptLine& line, size_t n, const char* usage) {
    if (line.words.size() != n) scriptError(std::string("usage: ") + usage);
}

int frameCount(const ScriptLine& line) {
    needWords(line, 1, "frames N");
    auto n = parseInteger(line.words[0]);
    // The upper limit also keeps the conversion to int exact.
    if (!n || *n < 0 || *n > 100'000'000) scriptError("frames needs a whole number of frames >= 0, got '" + line.words[0] + "'");
    return int(*n);
}

double waitSeconds(const ScriptLine& line) {
    needWords(line, 1, "wait SECONDS");
    auto s = parseNumber(line.words[0]);
    if (!s || *s < 0 || *s > 1e6) scriptError("wait needs a number of seconds >= 0, got '" + line.words[0] + "'");
    return *s;
}

float number(const std::string& word, const char* what) {
    auto v = parseNumber(word);
    if (!v) scriptError(std::string(what) + " must be a number, got '" + word + "'");
    return float(*v);
}

int integer(const std::string& word, const char* what) {
    auto v = parseInteger(word);
    // The range is tested on the wide value, before the cast could change it.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) scriptError(std::string(what) + " must be a 32-bit integer, got '" + word + "'");
    return int(*v);
}

// The keys a script can press, by name; "ctrl+z" holds Ctrl with Z,
// "shift+tab" Shift with Tab.
struct NamedKey {
    const char* name;
    Key key;
    bool withCtrl;
    bool withShift = false;
};
// Names are compared whole, so "shift+tab" is an entry of its own and not a combination that gets
// parsed. A new entry also belongs in the list of names in keyNamed's error message.
constexpr NamedKey kScriptKeys[] = {
    {"back", Key::Back, false},   {"left", Key::Left, false},         {"right", Key::Right, false},
    {"up", Key::Up, false},       {"down", Key::Down, false},         {"w", Key::W, false},
    {"a", Key::A, false},         {"s", Key::S, false},               {"d", Key::D, false},
    {"backspace", Key::Backspace, false}, {"enter", Key::Enter, false}, {"h", Key::H, false},
    {"ctrl+z", Key::Z, true},     {"tab", Key::Tab, false},           {"shift+tab", Key::Tab, false, true},
};

// The controller buttons a script can press, by name.
struct NamedPad {
    const char* name;
    PadButton button;
};
// The error message in padNamed repeats these names and has to be kept in step with them.
constexpr NamedPad kScriptPads[] = {
    {"a", PadButton::A},   {"b", PadButton::B},         {"x", PadButton::X},       {"y", PadButton::Y},
    {"start", PadButton::Start}, {"up", PadButton::Up}, {"down", PadButton::Down}, {"left", PadButton::Left},
    {"right", PadButton::Right},
};

PadButton padNamed(const ScriptLine& line) {
    needWords(line, 1, "pad BUTTON");
    for (const NamedPad& named : kScriptPads)
        if (line.words[0] == named.name) return named.button;
    scriptError("unknown controller button '" + line.words[0] + "' (a, b, x, y, start, up, down, left or right)");
}

NamedKey keyNamed(const ScriptLine& line) {
    needWords(line, 1, "key NAME");
    const std::string& k = line.words[0];
    for (const NamedKey& named : kScriptKeys)
        if (k == named.name) return named;
    scriptError("unknown key '" + k +
                "' (back, left, right, up, down, w, a, s, d, backspace, enter, h, ctrl+z, tab or shift+tab)");
}

// "KEY VALUE" with the value being the rest of the line.
std::pair<std::string, std::string> keyAndValue(const ScriptLine& line, const char* usage, bool valueMayBeEmpty) {
    // With valueMayBeEmpty a lone key is accepted and yields an empty value, which is how
    // set-string can store an empty text.
    if (line.words.empty() || (!valueMayBeEmpty && line.words.size() < 2)) scriptError(std::string("usage: ") + usage);
    const std::string& key = line.words[0];
    // The value is cut from rest and not rebuilt from words, so inner blanks survive: "title Play
    // Now" gives the key "title" and the value "Play  Now" with both blanks.
    std::string value(trim(std::string_view(line.rest).substr(key.size())));
    return {key, value};
}

// Local to this source file, which is why pointerAt takes the kind as a plain int.
enum PointerKind { kDown, kMove, kTap };

// Sounds started so far in the run, those dropped from the record included.
unsigned long long soundSerial(Runtime& rt) { return rt.soundsDropped() + rt.soundsPlayed().size(); }

}  // namespace

ScriptRunner::ScriptRunner(Runtime& rt, std::ostream& out, std::ostream& err) : rt_(rt), out_(out), err_(err) {
    // The default renderer works through the window module when there is one. Without it the
    // reason is logged and false is returned, which takeScreenshot turns into a failed step.
    screenshot_ = [](Runtime& r, const std::string& path) {
        const window_module::Entry* backend = window_module::get();
        if (!backend) {
            Log::info("screenshot not taken: " + window_module::unavailableReason());
            return false;
        }
        return backend->renderScreenshot(r, r.camera().pixelWidth(), r.camera().pixelHeight(), path);
    };
    // The sink captures this, so the runner has to stay at one address and remove the sink before
    // it goes away.
    logSink_ = Log::addSink([this](const LogLine& line) {
        logSinceDump_.push_back(line.text);
        // Drops the oldest line once the limit is passed, so a long run without dumps keeps a
        // bounded window.
        if (logSinceDump_.size() > kLogLinesKept) logSinceDump_.pop_front();
    });
    // Sounds started before the runner existed are thereby left out of the first dump.
    soundsAtDump_ = soundSerial(rt_);
}

// Without this the log would go on calling a sink that points at a destroyed runner.
ScriptRunner::~ScriptRunner() { Log::removeSink(logSink_); }

int ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err_ << path << ": cannot open the script\n";
        return kScriptError;
    }
    std::stringstream text;
    text << in.rdbuf();
    return run(text.str(), path);
}

// Two passes over the same lines: the first only checks, so a script with a bad line changes
// nothing in the game. An error in either pass ends the session at that line.
int ScriptRunner::run(const std::string& text, const std::string& sourceName) {
    std::vector<ScriptLine> lines = splitScript(text);
    const ScriptLine* current = nullptr;
    try {
        for (auto& line : lines) {
            // Set before each line is handled, so the handlers below can name the line that threw.
            current = &line;
            check(line);
        }
        for (auto& line : lines) {
            current = &line;
            // Asked before every line, the first included. A quit leaves a note on the error
            // stream but still ends with kScriptOk, as the loop is left without an exception.
            if (rt_.quitRequested()) {
                err_ << sourceName << ":" << line.number << ": the game quit; the rest of the script was not run\n";
                break;
            }
            execute(line);
        }
    } catch (const StepError& e) {
        // The message may quote the script's own text: escaped, it stays one line.
        err_ << log_text::oneLine(sourceName) << ":" << current->number << ": " << log_text::oneLine(e.message) << "\n";
        return e.code;
    } catch (const std::exception& e) {
        // Whatever a step throws ends the session with its line, never a crash.
        err_ << log_text::oneLine(sourceName) << ":" << current->number << ": " << log_text::oneLine(current->command)
             << " failed: " << log_text::oneLine(e.what()) << "\n";
        return kScriptFailed;
    }
    err_.flush();
    return kScriptOk;
}

// Validates one line without touching the runtime. The parsed values are thrown away here, and
// execute parses them again from the same words.
void ScriptRunner::check(const ScriptLine& line) const {
    auto runCheck = [&](const ScriptExtensions::Check* check, const std::string& what,
                        const std::vector<std::string>& args) {
        // An extension may come without a check; its arguments are then first judged when the
        // command runs.
        if (!check) return;
        try {
            (*check)(args);
        } catch (const std::invalid_argument& e) {
            // Only invalid_argument counts as a mistake in the script. Any other exception passes
            // on to run, which reports it as a failed step.
            scriptError(what + ": " + e.what());
        }
    };
    // Extensions are looked up before the built-in names, and execute must keep the same order, or
    // a line would be checked as one command and run as another.
    if (ScriptExtensions::command(line.command)) {
        runCheck(ScriptExtensions::commandCheck(line.command), line.command, line.words);
        return;  // the rest is checked when it runs, against the game's state then
    }
    const std::string& c = line.command;
    auto checkPoint = [&](const char* usage) {
        // Two numbers win over a named point; pointerAt decides in the same order.
        if (line.words.size() == 2 && parseNumber(line.words[0]) && parseNumber(line.words[1])) return;
        if (!line.words.empty() && ScriptExtensions::pointResolver(line.words[0])) {
            runCheck(ScriptExtensions::pointCheck(line.words[0]), line.words[0],
                     std::vector<std::string>(line.words.begin() + 1, line.words.end()));
            return;
        }
        // Two words that are neither a number pair nor a known point get a precise message: for
        // "tap 10 abc" X passes and Y is named as the bad one. Other shapes fall through to the
        // usage text.
        if (line.words.size() == 2) {
            number(line.words[0], "X");
            number(line.words[1], "Y");
        }
        scriptError(std::string("usage: ") + usage);
    };
    if (c == "frames") frameCount(line);
    else if (c == "wait") waitSeconds(line);
    else if (c == "down") checkPoint("down X Y");
    else if (c == "move") checkPoint("move X Y");
    else if (c == "tap") checkPoint("tap X Y");
    else if (c == "up" || c == "dump") needWords(line, 0, c.c_str());
    else if (c == "tap-object") {
        // Tests rest and not the word count, since an object name may contain blanks.
        if (line.rest.empty()) scriptError("usage: tap-object NAME");
    } else if (c == "key") keyNamed(line);
    else if (c == "pad") padNamed(line);
    else if (c == "screen") {
        if (line.rest.empty()) scriptError("usage: screen NAME");
        if (!Registry::screen(line.rest)) scriptError("unknown screen '" + line.rest + "'");
    } else if (c == "set-int") integer(keyAndValue(line, "set-int KEY VALUE", false).second, "the value");
    else if (c == "set-float") number(keyAndValue(line, "set-float KEY VALUE", false).second, "the value");
    else if (c == "set-string") keyAndValue(line, "set-string KEY VALUE", true);
    else if (c == "seed") {
        needWords(line, 1, "seed N");
        integer(line.words[0], "the seed");
    } else if (c == "expect") {
        std::string path, value;
        if (!splitPathAndValue(line.rest, path, value)) scriptError("usage: expect PATH VALUE");
        try {
            // Parsed here only for its exceptions. Left to expect, a malformed path would surface
            // as a general exception and end with kScriptFailed instead of kScriptError.
            parsePath(path);
        } catch (const std::invalid_argument& e) {
            scriptError(e.what());
        }
    } else if (c == "expect-log") {
        if (line.rest.empty()) scriptError("usage: expect-log TEXT");
    } else if (c == "screenshot") {
        needWords(line, 1, "screenshot FILE.png");
        const std::string& f = line.words[0];
        // At least five characters means one before the extension, so "a.png" passes and ".png"
        // does not. The size test comes first because size() - 4 would wrap around on shorter
        // names. The comparison is case-sensitive.
        if (f.size() < 5 || f.compare(f.size() - 4, 4, ".png") != 0) scriptError("screenshot needs a .png file name, got '" + f + "'");
    } else {
        // Unknown names stop here, which is why the chain in execute has no final else.
        scriptError("unknown command '" + c + "'");
    }
}

void ScriptRunner::runFrames(int n) { headless::runFrames(rt_, n); }

// Expects a line that check has accepted; several branches use words without testing the count
// again.
void ScriptRunner::execute(const ScriptLine& line) {
    if (auto* command = ScriptExtensions::command(line.command)) {
        try {
            (*command)(rt_, line.words);
        } catch (const std::invalid_argument& e) {
            // This handler has to stand before the one for std::exception, its base class, or bad
            // arguments would be reported as failed steps.
            scriptError(line.command + ": " + e.what());
        } catch (const std::exception& e) {
            stepFailed(line.command + " failed: " + e.what());
        }
        return;
    }
    const std::string& c = line.command;
    if (c == "frames") runFrames(frameCount(line));
    else if (c == "wait") runFrames(headless::framesFor(waitSeconds(line)));
    else if (c == "down") pointerAt(line, kDown);
    else if (c == "move") pointerAt(line, kMove);
    else if (c == "tap") pointerAt(line, kTap);
    else if (c == "up") {
        // Releases at the last world position used by a pointer step or tap-object, converted with
        // the camera as it is now.
        rt_.input().pointerUp(rt_.camera().worldToScreen({lastX_, lastY_, 0}));
        runFrames(1);
    } else if (c == "tap-object") {
        GameObject* go = rt_.find(line.rest);
        if (!go) stepFailed("no active object named '" + line.rest + "'");
        Vec3 p = go->transform().position();
        // Remembered as for the other pointer steps, so a following "up" refers to this object's
        // position.
        lastX_ = p.x;
        lastY_ = p.y;
        // The pixel is computed once, before the press. Press and release therefore hit the same
        // spot even if the object or camera moves during the frame between them.
        Vec2 pixel = rt_.camera().worldToScreen({p.x, p.y, 0});
        rt_.input().pointerDown(pixel);
        runFrames(1);
        rt_.input().pointerUp(pixel);
        runFrames(1);
    } else if (c == "key") {
        NamedKey k = keyNamed(line);
        // Modifiers go down before the key, so they are already held in the frame that sees the
        // key pressed.
        if (k.withCtrl) rt_.input().keyDown(Key::Ctrl);
        if (k.withShift) rt_.input().keyDown(Key::Shift);
        rt_.input().keyDown(k.key);
        runFrames(1);
        // No frame runs after the release, unlike after a tap, so one "key" line advances the game
        // by a single frame.
        rt_.input().keyUp(k.key);
        if (k.withCtrl) rt_.input().keyUp(Key::Ctrl);
        if (k.withShift) rt_.input().keyUp(Key::Shift);
    } else if (c == "pad") {
        const PadButton b = padNamed(line);
        rt_.input().padDown(b);
        runFrames(1);
        rt_.input().padUp(b);
    } else if (c == "screen") {
        if (!Registry::screen(line.rest)) scriptError("unknown screen '" + line.rest + "'");
        rt_.loadScreen(line.rest);
        runFrames(1);
    } else if (c == "set-int") {
        auto [key, value] = keyAndValue(line, "set-int KEY VALUE", false);
        // The setters run no frame of their own; a script that needs the game to react has to
        // follow them with a step that does.
        rt_.settings().setInt(key, integer(value, "the value"));
    } else if (c == "set-float") {
        auto [key, value] = keyAndValue(line, "set-float KEY VALUE", false);
        rt_.settings().setFloat(key, number(value, "the value"));
    } else if (c == "set-string") {
        auto [key, value] = keyAndValue(line, "set-string KEY VALUE", true);
        rt_.settings().setString(key, value);
    } else if (c == "seed") {
        // A negative seed wraps to the unsigned range: -1 becomes 4294967295.
        rt_.random().seed(uint32_t(integer(line.words[0], "the seed")));
    } else if (c == "dump") {
        // A stored or logged text that is not valid UTF-8 shows its bad bytes as U+FFFD.
        out_ << snapshot().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        // Flushed at once so that a program reading the output gets the dump while the session is
        // still going on.
        out_.flush();
        // The windows restart after the snapshot has been printed. An expect also takes a snapshot
        // but leaves them alone, so several can look at the same window.
        logSinceDump_.clear();
        soundsAtDump_ = soundSerial(rt_);
    } else if (c == "expect") expect(line);
    else if (c == "expect-log") expectLog(line);
    else if (c == "screenshot") takeScreenshot(line);
}

void ScriptRunner::pointerAt(const ScriptLine& line, int kind) {
    float x, y;
    if (line.words.size() == 2 && parseNumber(line.words[0]) && parseNumber(line.words[1])) {
        x = number(line.words[0], "X");
        y = number(line.words[1], "Y");
    } else {
        // Not tested for null: check let the line through only with two numbers or a registered
        // point name.
        const auto* resolve = ScriptExtensions::pointResolver(line.words.at(0));
        std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        bool found = false;
        try {
            found = (*resolve)(rt_, args, x, y);
        } catch (const std::invalid_argument& e) {
            scriptError(line.words[0] + ": " + e.what());
        }
        // A false result means the point does not exist in the present state, so it fails the
        // step, while bad arguments above count as a script error.
        if (!found) stepFailed("no point '" + line.rest + "' on this screen");
    }
    // World coordinates are kept, not pixels, so a later "up" is converted afresh.
    lastX_ = x;
    lastY_ = y;
    Vec2 pixel = rt_.camera().worldToScreen({x, y, 0});
    if (kind == kMove) {
        rt_.input().pointerMove(pixel);
        runFrames(1);
        return;
    }
    // "down" leaves the pointer pressed until a later step releases it. A tap gives press and
    // release a frame each, so the game sees them apart.
    rt_.input().pointerDown(pixel);
    runFrames(1);
    if (kind == kTap) {
        rt_.input().pointerUp(pixel);
        runFrames(1);
    }
}

nlohmann::json ScriptRunner::snapshot() const {
    nlohmann::json dump = nlohmann::json::object();
    dump["screen"] = rt_.screenName();
    dump["frame"] = rt_.frameCount();
    dump["time"] = dumpNumber(float(rt_.time()));
    dump["objects"] = dumpObjects(rt_);
    dump["prefs"] = dumpPrefs(rt_.settings());
    dump["log"] = nlohmann::json(std::vector<std::string>(logSinceDump_.begin(), logSinceDump_.end()));
    nlohmann::json sounds = nlohmann::json::array();
    auto& played = rt_.soundsPlayed();
    // The serial counts dropped sounds too, so subtracting them gives an index into the kept ones:
    // with 12 started at the last dump and 5 dropped by now, reading starts at 7. If 20 were
    // dropped, it starts at 0 with the oldest still kept.
    size_t first = soundsAtDump_ > rt_.soundsDropped() ? size_t(soundsAtDump_ - rt_.soundsDropped()) : 0;
    for (size_t i = first; i < played.size(); ++i)
        sounds.push_back({{"clip", played[i].clip}, {"object", played[i].object}});
    dump["sounds"] = std::move(sounds);
    // Extension sections are written last, so one named like a built-in field replaces it.
    for (auto& [name, section] : ScriptExtensions::sections()) {
        try {
            dump[name] = section(rt_);
        } catch (const std::exception& e) {
            // A section that throws puts its error text in its own field, and the rest of the dump
            // stays usable.
            dump[name] = std::string("error: ") + e.what();
        }
    }
    return dump;
}

void ScriptRunner::expect(const ScriptLine& line) {
    std::string path, value;
    // The result can be ignored because check has already refused lines without both parts.
    splitPathAndValue(line.rest, path, value);
    // Held in a local because findPath returns a pointer into it, which is still read for the
    // failure message.
    nlohmann::json state = snapshot();
    const nlohmann::json* actual = findPath(state, path);
    if (actual && valueMatches(*actual, value)) return;
    stepFailed("expect " + path + ": expected " + value + ", got " + (actual ? actual->dump() : std::string("nothing (no such field)")));
}

void ScriptRunner::expectLog(const ScriptLine& line) {
    // The whole logged line has to equal the text; a part of it does not match. Lines pushed out
    // by the size limit are no longer found.
    for (auto& text : logSinceDump_)
        if (text == line.rest) return;
    stepFailed("expect-log: no log line \"" + line.rest + "\" since the last dump");
}

void ScriptRunner::takeScreenshot(const ScriptLine& line) {
    // An empty function set through setScreenshot counts as a failure and is not called.
    if (!screenshot_ || !screenshot_(rt_, line.words[0]))
        stepFailed("screenshot " + line.words[0] + " could not be written (needs the SDL backend's offscreen renderer)");
}

}  // namespace engine::script
