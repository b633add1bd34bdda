// The player's switch "Share anonymous statistics" on the credits screen,
// with the delivery addresses pointing at a loopback server.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "analytics/clients/analytics_client.h"
#include "analytics/clients/statistics_sharing.h"
#include "analytics/config/game_config.h"
#include "analytics/events/analytics_tracker.h"
#include "engine/render.h"
#include "screens/ui/ui_kit.h"
#include "support/harness.h"
#include "support/loopback_server.h"

namespace {

// Polls until done() holds, for at most 20 seconds. The condition is tried before the clock is
// looked at, so one that already holds returns at once without a sleep. The steady clock keeps a
// change of the system time from stretching or cutting the wait.
bool eventually(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The server is declared before the harness, so it is up before a run can send to it and is
// destroyed after the harness is gone. Its first handler holds every request unanswered, which
// keeps a sent batch in flight until a test sets another handler.
struct StatisticsSwitch : ::testing::Test {
    LoopbackServer server{[](const LoopbackServer::Request&) { return LoopbackServer::Reply::held(); }};
    Harness h;
    void SetUp() override {
        // The addresses must be in place before createRunWide, where the run's clients get their
        // endpoints.
        pointAtServer();
        h.createRunWide();
        h.enter("Credits");
        h.seconds(3);  // the links have slid in
    }
    // A new run resets the config to the built-in one; this points it here again.
    void pointAtServer() {
        GameConfig config = GameConfig::builtIn();
        // Both clients send to the one server, so requestCount() and requests() cover the two
        // together; the path tells them apart.
        config.analyticsEndpoint = server.url("/analytics");
        config.attributionEndpoint = server.url("/attribution");
        GameConfig::use(config);
    }
    std::string label() {
        engine::GameObject* button = h.find("ShareStatistics");
        // A missing button or caption gives a text that matches no expected label, so the
        // comparison fails readably instead of following a null pointer.
        return button && ui::caption(*button) ? ui::caption(*button)->text : "(no switch)";
    }
};

TEST_F(StatisticsSwitch, OffStopsSendingAndEmptiesTheOutboxOnAgainResumes) {
    ASSERT_NE(StatisticsSharing::instance, nullptr);
    engine::EventClient* analytics = StatisticsSharing::instance->analytics();
    ASSERT_TRUE(analytics->hasEndpoint());
    EXPECT_EQ(label(), "Share anonymous statistics: On");
    EXPECT_EQ(h.prefs().getString("InstallId", "").size(), 32u);
    AnalyticsTracker::levelStarted(5);
    // Recording an event does not deliver it by itself; the tests run a frame before they wait for
    // the request.
    h.frames(1);
    ASSERT_TRUE(server.waitForRequests(1));  // held: the batch stays in flight
    AnalyticsTracker::levelStarted(6);
    h.frames(1);
    // An event leaves the outbox when its batch is answered, not when it is sent: level 5 is still
    // counted while its request is held, and level 6 waits behind it.
    EXPECT_GE(analytics->outbox()->size(), 2u);

    ASSERT_TRUE(h.tapObject("ShareStatistics"));
    // The default passed here is 1, so a switch that stored nothing would read as on and fail the
    // check.
    EXPECT_EQ(h.prefs().getInt("ShareStatistics", 1), 0);
    EXPECT_EQ(label(), "Share anonymous statistics: Off");
    EXPECT_EQ(analytics->outbox()->size(), 0u);
    EXPECT_EQ(StatisticsSharing::instance->attribution()->outbox()->size(), 0u);
    AnalyticsTracker::levelStarted(7);
    h.frames(2);
    EXPECT_EQ(analytics->outbox()->size(), 0u) << "nothing is kept while off";
    // The server's count runs on over the whole test, so this is the mark that a new request has
    // to pass.
    const size_t requests = server.requestCount();

    // Set before sharing resumes, so that the next batch is answered and the outbox can drain to
    // 0.
    server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Reply::with(200, "{}"); });
    ASSERT_TRUE(h.tapObject("ShareStatistics"));
    EXPECT_EQ(label(), "Share anonymous statistics: On");
    AnalyticsTracker::levelStarted(8);
    h.frames(1);
    ASSERT_TRUE(server.waitForRequests(requests + 1));
    ASSERT_TRUE(eventually([&] { return analytics->outbox()->size() == 0; }));
    std::string last = server.requests().back().body;
    EXPECT_NE(last.find("\"LevelNumber\":8"), std::string::npos) << last;
    // Level 7 was recorded while sharing was off. It must have been dropped, not put aside to go
    // out with level 8.
    EXPECT_EQ(last.find("\"LevelNumber\":7"), std::string::npos) << last;
}

TEST_F(StatisticsSwitch, TheSwitchHoldsOverRunsAndAFreshInstallSendsNothing) {
    ASSERT_TRUE(h.tapObject("ShareStatistics"));
    Harness next;
    // Stored before createRunWide, so the new run starts with the choice already made, as after a
    // restart.
    next.prefs().setInt("ShareStatistics", 0);
    next.createRunWide();
    next.enter("Credits");
    next.seconds(3);
    ASSERT_NE(next.find("ShareStatistics"), nullptr);
    EXPECT_EQ(ui::caption(*next.find("ShareStatistics"))->text, "Share anonymous statistics: Off");
    EXPECT_FALSE(StatisticsSharing::instance->analytics()->sharing());

    Harness fresh;  // built-in values: no addresses
    fresh.createRunWide();
    fresh.frames(1);
    EXPECT_FALSE(StatisticsSharing::instance->analytics()->hasEndpoint());
    EXPECT_FALSE(StatisticsSharing::instance->attribution()->hasEndpoint());
    // Sharing is on by default, but with no address to send to no install id is made.
    EXPECT_EQ(fresh.prefs().getString("InstallId", ""), "");
}

// The session of the game's own events is the run's number: the starts
// counted before this one ("session_count") and this one, not the count of
// levels completed ("session").
TEST_F(StatisticsSwitch, TheGamesEventsCarryTheRunCountAsTheirSession) {
    server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Reply::with(200, "{}"); });
    Harness next;
    // Has to come after the new Harness, which resets the config, and before createRunWide.
    pointAtServer();
    // Six earlier starts and this one make session 7. The 2 under "session" is there to be told
    // apart from it: an event built from that key could not carry 7.
    next.prefs().setInt("session_count", 6);
    next.prefs().setInt("session", 2);
    next.createRunWide();
    AnalyticsTracker::levelStarted(3);
    next.frames(1);
    ASSERT_TRUE(eventually([&] {
        for (auto& r : server.requests())
            if (r.body.find("\"LevelNumber\":3") != std::string::npos) return true;
        return false;
    }));
    for (auto& r : server.requests()) {
        const nlohmann::json doc = nlohmann::json::parse(r.body);
        for (auto& e : doc["events"])
            if (e["name"] == "LevelStart") EXPECT_EQ(e["session"], 7) << r.body;
    }
}

// An install that starts with sharing off has no id yet; turning sharing on
// makes one, and the events of that same run carry it.
TEST_F(StatisticsSwitch, SharingTurnedOnForTheFirstTimeGivesThisRunsEventsTheNewInstallId) {
    server.setHandler([](const LoopbackServer::Request&) { return LoopbackServer::Reply::with(200, "{}"); });
    Harness next;
    pointAtServer();
    // With the choice stored as off before the run is created, the run starts without an id.
    next.prefs().setInt("ShareStatistics", 0);
    next.createRunWide();
    next.frames(1);
    EXPECT_EQ(next.prefs().getString("InstallId", ""), "");
    // The id is written during this call, as the next line reads it back with no frame in between.
    StatisticsSharing::instance->set(true);
    const std::string install = next.prefs().getString("InstallId", "");
    ASSERT_EQ(install.size(), 32u);
    AnalyticsTracker::levelStarted(4);
    next.frames(1);
    // Stays null until the event for level 4 turns up, and that is the sign the wait below looks
    // for. The event is copied out because the parsed document lives for one turn of the loop.
    nlohmann::json start;
    ASSERT_TRUE(eventually([&] {
        for (auto& r : server.requests()) {
            const nlohmann::json doc = nlohmann::json::parse(r.body);
            for (auto& e : doc["events"])
                if (e["name"] == "LevelStart" && e["params"]["LevelNumber"] == 4) start = e;
        }
        return !start.is_null();
    }));
    EXPECT_EQ(start["install"], install);
}

}  // namespace
