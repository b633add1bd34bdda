/*
 * Turns each text into one escaped line, echoes it to standard error if the settings allow, then
 * passes it to the sinks. Sinks, id counter and flags sit in one shared state behind one lock, so
 * lines from several threads come out one after another. LogCapture is a sink that lasts as long
 * as its object.
 */
#include "engine/log.h"

#include "engine/text/log_text.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
    bool verbose = false;
    // Lines come from the frame thread and from worker threads (delivery,
    // dependency checks); recursive so a sink may itself log.
    std::recursive_mutex lock;
};
// Built on first use, so logging already works during another file's static initialisation.
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, log_text::oneLine(text)};
    auto& s = state();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    if (s.echo && (level != LogLevel::Info || s.verbose)) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
    }
    // Copy: a sink may remove itself while being called.
    auto sinks = s.sinks;
    // Runs with the lock held, in order of id; a sink removed by an earlier one still gets this
    // line.
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    std::lock_guard<std::recursive_mutex> hold(s.lock);
    // Ids are not reused, so removing an id twice cannot drop a later sink.
    int id = s.nextId++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard<std::recursive_mutex> hold(state().lock);
    state().sinks.erase(id);
}
void Log::setEchoToStderr(bool echo) {
    std::lock_guard<std::recursive_mutex> hold(state().lock);
    state().echo = echo;
}

void Log::setVerbose(bool verbose) {
    std::lock_guard<std::recursive_mutex> hold(state().lock);
    state().verbose = verbose;
}

LogCapture::LogCapture() {
    id_ = Log::addSink([this](const LogLine& line) { lines_.push_back(line); });
}
// Removal waits for the lock, so no other thread is still adding to lines_ when it is destroyed.
LogCapture::~LogCapture() { Log::removeSink(id_); }

bool LogCapture::contains(std::string_view text) const { return count(text) > 0; }

int LogCapture::count(std::string_view text) const {
    int n = 0;
    for (auto& l : lines_) n += l.text == text;
    return n;
}

bool LogCapture::containsSubstring(std::string_view part) const {
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace engine
