// Level statistics, the event vocabulary and the analytics client's start.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "analytics/attribution/kochava_integration.h"
#include "analytics/clients/analytics_client.h"
#include "analytics/config/api_data.h"
#include "analytics/events/analytics_tracker.h"
#include "analytics/firebase/firebase_manager.h"
#include "analytics/level_stats/level_stats.h"
#include "engine/registry.h"
#include "support/harness.h"

namespace {

// Keeps order and duplicates, so the result can also be used to check which event came first.
std::vector<std::string> names(const std::vector<engine::Event>& events) {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(e.name);
    return out;
}

// Counts exact name matches among the events that recent() returns at this moment, so an event
// sent later by the worker thread is missed.
int countNamed(const std::string& name) {
    int n = 0;
    for (auto& e : AnalyticsClient::recent()) n += e.name == name;
    return n;
}

// Polls a condition with a generous limit; the worker thread decides when.
bool eventually(const std::function<bool()>& done) {
    // The steady clock is unaffected by changes to the system time. The condition is tested before
    // the limit, so one that already holds returns without sleeping, and a timeout returns false
    // for the caller to assert on.
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Prepares the level thresholds and starts the run-wide objects. The lists are matched by index:
// threshold 1 goes with "Level1" and "LevelReached1", threshold 3 with "Level3" and
// "LevelReached3". They are filled before the objects are created, so that these find them in
// place.
struct LevelStatistics : ::testing::Test {
    Harness h;
    void SetUp() override {
        APIData& a = APIData::shared();
        a.kochavaTriggerLevelReached = {1, 3};
        a.kochavaTriggerLevelReachedEventname = {"Level1", "Level3"};
        a.FirebaseTriggeredLevelReachedEventname = {"LevelReached1", "LevelReached3"};
        h.createRunWide();
        h.frames(1);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // instance without checking it.
        ASSERT_NE(LevelStats::instance, nullptr);
    }
};

TEST_F(LevelStatistics, ALevelCompletedTwiceCountsOnceAndTriggersOnce) {
    LevelStats::instance->UpdateLevelPlayed(1, "1");
    // The key is the level followed by the world, "1" + "1".
    EXPECT_EQ(h.prefs().getInt("11", 0), 1);
    EXPECT_EQ(h.prefs().getInt("LevelsPlayed", 0), 1);
    EXPECT_TRUE(h.log.contains("Levels played   1"));
    EXPECT_EQ(countNamed("LevelReached1"), 1);

    // Cleared so that the line count below covers the second call alone.
    h.log.clear();
    LevelStats::instance->UpdateLevelPlayed(1, "1");
    EXPECT_EQ(h.prefs().getInt("LevelsPlayed", 0), 1);
    ASSERT_EQ(h.log.lines().size(), 1u);
    EXPECT_EQ(h.log.lines()[0].text, "level completed previously");
    EXPECT_EQ(countNamed("LevelReached1"), 1);
}

TEST_F(LevelStatistics, KeysJoinLevelAndWorldAndTheCountStartsFromTheStore) {
    h.prefs().setInt("LevelsPlayed", 2);
    // The fixture's frame ran before the store was changed, so Start() is called again to take up
    // the 2; the next new level makes it 3.
    LevelStats::instance->Start();
    LevelStats::instance->UpdateLevelPlayed(161, "2");
    EXPECT_EQ(h.prefs().getInt("1612", 0), 1);
    EXPECT_EQ(LevelStats::instance->levelsPlayed, 3);
    EXPECT_EQ(h.prefs().getInt("LevelsPlayed", 0), 3);
    // Thresholds 1 and 3 are both reached by the count 3, in index order.
    auto events = names(AnalyticsClient::recent());
    auto first = std::find(events.begin(), events.end(), "LevelReached1");
    ASSERT_NE(first, events.end());
    // Searching from the first match onwards proves the order as well as the presence.
    EXPECT_NE(std::find(first, events.end(), "LevelReached3"), events.end());
}

TEST(AnalyticsTrackerEvents, LevelEndRaisesWorldCompletedOnlyForTheFirstFourWorlds) {
    Harness h;
    // Each pair is a level and the world it completes, or -1 for none. Worlds end every 160 levels
    // counted from 0, so 159 ends world 0 and 639 ends world 3. Level 799 would end a fifth one
    // but raises nothing, and 158 is one short of an end.
    const std::pair<int, int> cases[] = {{159, 0},  {319, 1},  {479, 2},   {639, 3},  {799, -1},
                                         {959, -1}, {1119, -1}, {1279, -1}, {158, -1}, {0, -1}};
    for (auto [level, world] : cases) {
        SCOPED_TRACE(level);
        // Resets the recorded events, so the size check sees only those of the current case.
        engine::Registry::runResetHooks();
        AnalyticsTracker::levelEnd(level, 12, "Restart");
        auto events = AnalyticsClient::recent();
        // Fatal on a mismatch, since the second event is indexed below.
        ASSERT_EQ(events.size(), world < 0 ? 1u : 2u);
        EXPECT_EQ(events[0], (engine::Event{"LevelEnd",
                                            {{"LevelNumber", level}, {"TimeSpent", 12}, {"LevelEndMethod", "Restart"}}}));
        if (world >= 0) {
            EXPECT_EQ(events[1], (engine::Event{"WorldCompleted", {{"WorldNumber", world}}}));
        }
    }
}

TEST(AnalyticsTrackerEvents, EachOperationAssemblesItsParameters) {
    Harness h;
    AnalyticsTracker::levelStarted(321);
    AnalyticsTracker::gameCompleted();
    AnalyticsTracker::inHouseBannerShowed("Rate");
    AnalyticsTracker::inHouseBannerClicked("Out Of This World");
    std::vector<engine::Event> expected = {
        {"LevelStart", {{"LevelNumber", 321}}},
        {"GameCompleted", {}},
        {"InHouseBannerShowed", {{"InHouseBannerName", "Rate"}}},
        {"InHouseBannerClicked", {{"InHouseBannerName", "Out Of This World"}}},
    };
    // Comparing whole lists also fixes the order and rules out extra events or parameters.
    EXPECT_EQ(AnalyticsClient::recent(), expected);
}

TEST(AnalyticsTrackerEvents, TimeSpentIsWholeSecondsWithTheFractionCutOff) {
    // 10 to 69.99 is 59.99 s and gives 59. An end before the start, 7 to 3, gives 0 and not -4,
    // and a span too large for an int stops at the largest int.
    const std::tuple<double, double, int> cases[] = {
        {0, 59.9, 59}, {10, 69.99, 59}, {0, 60, 60}, {5, 5.5, 0}, {7, 3, 0}, {0, 1e12, 2147483647}};
    for (auto [from, to, seconds] : cases) EXPECT_EQ(AnalyticsTracker::wholeSeconds(from, to), seconds) << to;
}

TEST(FirebaseStart, ASecondManagerRemovesItselfAndLoginIsSentOncePerRun) {
    Harness h;
    h.createRunWide();
    h.frames(1);
    FirebaseManager* first = FirebaseManager::instance;
    ASSERT_NE(first, nullptr);
    // The run-wide objects already include one manager; this creates a second from the same
    // template.
    auto& extra = h.rt.instantiate(*engine::Registry::findTemplate("AnalyticsManager"));
    h.frames(2);
    EXPECT_TRUE(extra.isDestroyed());
    EXPECT_EQ(FirebaseManager::instance, first);
    // The login arrives from the worker thread, so the test polls for it instead of counting
    // frames.
    ASSERT_TRUE(eventually([] { return countNamed("login") == 1; }));
    // With the check finished, a second login would already show in the count.
    first->joinCheck();
    EXPECT_EQ(countNamed("login"), 1);
}

TEST(FirebaseStart, AFailedDependencyCheckLogsOneErrorAndSendsNothing) {
    Harness h;
    std::thread::id checkedOn;
    // Installed before the run-wide objects exist, because their start triggers the check. The
    // returned text is the reason for the failure and ends up in the logged error.
    AnalyticsClient::dependencyCheck = [&] {
        checkedOn = std::this_thread::get_id();
        return std::string("outbox unavailable");
    };
    h.createRunWide();
    h.frames(1);
    // Has to come before the checks below: the lambda writes checkedOn on another thread, and the
    // missing login means something only once the check is over.
    FirebaseManager::instance->joinCheck();
    EXPECT_NE(checkedOn, std::this_thread::get_id());
    EXPECT_EQ(h.log.count("Could not resolve all analytics dependencies: outbox unavailable"), 1);
    EXPECT_EQ(countNamed("login"), 0);
}

}  // namespace
