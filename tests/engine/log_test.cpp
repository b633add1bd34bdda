/*
 * Checks how the log hands each line to its listeners: sinks registered through addSink, and
 * LogCapture, which stores lines for later queries. Sinks are reached through static calls, so one
 * that captures locals by reference has to be removed before those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log.h"

using namespace engine;

TEST(Log, SinksReceiveEveryLineWithItsLevelUntilRemoved) {
    std::vector<LogLine> seen;
    int id = Log::addSink([&](const LogLine& l) { seen.push_back(l); });
    Log::info("one");
    Log::warning("two");
    Log::error("three");
    Log::removeSink(id);
    Log::info("after removal");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].level, LogLevel::Info);
    EXPECT_EQ(seen[1].level, LogLevel::Warning);
    EXPECT_EQ(seen[2].level, LogLevel::Error);
    EXPECT_EQ(seen[2].text, "three");
}

TEST(Log, CaptureMatchesWholeLinesAndSubstrings) {
    LogCapture capture;
    Log::info("Opening :MainMenu");
    Log::info("Opening :MainMenu");
    EXPECT_TRUE(capture.contains("Opening :MainMenu"));
    EXPECT_FALSE(capture.contains("Opening :Main")) << "contains compares whole lines";
    EXPECT_TRUE(capture.containsSubstring(":Main"));
    EXPECT_EQ(capture.count("Opening :MainMenu"), 2);
}

TEST(Log, ASinkMayRemoveItselfWhileCalled) {
    int calls = 0;
    int id = 0;
    // The lambda takes id by reference because the value is known only after addSink returns.
    // Removing the sink from inside changes the set of sinks while a line is being delivered.
    id = Log::addSink([&](const LogLine&) {
        ++calls;
        Log::removeSink(id);
    });
    LogCapture other;  // a sink added later still gets the line
    Log::info("x");
    Log::info("y");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(other.lines().size(), 2u);
}
