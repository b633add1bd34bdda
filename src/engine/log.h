#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The runtime log. Every line goes to each registered sink (the scripted
// session's dumps and expect-log, tests' LogCapture); warnings and errors are
// also echoed on standard error, every line when verbose. A line is always
// one line: control characters and invalid UTF-8 in it are escaped.
class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);
    static void write(LogLevel level, std::string_view text);

    static int addSink(Sink sink);
    static void removeSink(int id);
    // When false, lines reach only the sinks (no standard error echo).
    static void setEchoToStderr(bool echo);
    // Info lines on standard error too (the game's --verbose).
    static void setVerbose(bool verbose);
};

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;   // a line equal to text
    int count(std::string_view text) const;       // lines equal to text
    bool containsSubstring(std::string_view part) const;
    void clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int id_;
};

}  // namespace engine
