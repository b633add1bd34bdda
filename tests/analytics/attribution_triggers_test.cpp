// First-run registration and the level and session milestones.
#include <gtest/gtest.h>

#include "analytics/attribution/kochava_integration.h"
#include "analytics/clients/analytics_client.h"
#include "analytics/clients/attribution_client.h"
#include "engine/registry.h"
#include "engine/wall_clock.h"
#include "support/harness.h"

namespace {

// Drops the parameters and keeps the order, for tests that care only about which events were sent
// and in what sequence.
std::vector<std::string> names(const std::vector<engine::Event>& events) {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(e.name);
    return out;
}

// create() returns the static instance, which instantiating the template has set by then. The
// registration work is done by that time too: the tests check its log lines and stored values
// without running a frame.
struct Attribution : ::testing::Test {
    Harness h;
    KochavaIntegration* create() {
        h.rt.instantiate(*engine::Registry::findTemplate("AttributionManager"));
        return KochavaIntegration::instance;
    }
};

TEST_F(Attribution, FirstRunRegistersWhenTheThresholdReachesTheSecondsOfTheTime) {
    struct Case {
        int second;
        float threshold;
        bool registers;
    };
    // An install registers when the second of the current time is at or below the threshold. 30
    // against 30 registers and 31 does not; 59 against 58.5 does not, so the threshold is not
    // rounded up; 100 lets every second in, and -1 lets none in, not even 0.
    const Case cases[] = {{30, 30, true}, {31, 30, false}, {0, 0, true},  {0, -1, false},
                          {59, 59, true}, {59, 58.5f, false}, {45, 100, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        // One harness serves all the cases, so each has to be made a first run again. A leftover
        // instance would make the new object a second copy that removes itself, old prefs would
        // make it a later run, and old log lines would take the place of lines()[0].
        engine::Registry::runResetHooks();
        KochavaIntegration::instance = nullptr;
        h.prefs().deleteAll();
        h.log.clear();
        engine::WallClock::fix({10, 15, c.second});
        APIData::shared().kochavaTime = c.threshold;
        APIData::shared().kochavaID = "kotest";
        create();
        EXPECT_EQ(h.log.lines()[0].text, "session    FirstTime");
        EXPECT_TRUE(h.log.contains("first tiume"));
        EXPECT_EQ(h.log.contains(KochavaIntegration::REGISTER_MARKER), c.registers);
        // The outcome is stored either way, so a refusal is remembered and the next start is not
        // treated as a first run.
        EXPECT_EQ(h.prefs().getString("Kochava", ""), c.registers ? "Registered" : "NotRegistered");
        EXPECT_EQ(AttributionClient::started(), c.registers);
        auto analytics = names(AnalyticsClient::recent());
        EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "Kochava_Init"), c.registers ? 1 : 0);
        if (c.registers) {
            // The whole list is compared, so the order counts: both id events come before "Start".
            EXPECT_EQ(AttributionClient::recent(),
                      (std::vector<engine::Event>{{"AppGuidDevice", {{"guid", "kotest"}}},
                                                  {"AppGuidEditor", {{"guid", "kotest"}}},
                                                  {"Start", {{"device", "kotest"}, {"editor", "kotest"}}}}));
        }
        // This line belongs to a later run of an install that is already registered, never to the
        // run that registers.
        EXPECT_FALSE(h.log.contains("in reg"));
    }
}

// The stored answer is final. "NotRegistered" starts no client and sends nothing, and the
// first-run path with its threshold is not entered again.
TEST_F(Attribution, LaterRunsStartTheClientOnlyWhenRegistered) {
    h.prefs().setString("Kochava", "NotRegistered");
    create();
    EXPECT_TRUE(h.log.contains("session    NotRegistered"));
    EXPECT_FALSE(h.log.contains("in reg"));
    EXPECT_FALSE(h.log.contains("first tiume"));
    EXPECT_FALSE(AttributionClient::started());
    EXPECT_TRUE(AttributionClient::recent().empty());

    Harness second;
    second.prefs().setString("Kochava", "Registered");
    // Instantiated directly, because create() works on the fixture's own harness and its separate
    // prefs.
    second.rt.instantiate(*engine::Registry::findTemplate("AttributionManager"));
    EXPECT_TRUE(second.log.contains("in reg"));
    EXPECT_TRUE(AttributionClient::started());
    EXPECT_EQ(second.prefs().getString("Kochava", ""), "Registered");
}

TEST_F(Attribution, ASecondCopyRemovesItself) {
    KochavaIntegration* first = create();
    auto& extra = h.rt.instantiate(*engine::Registry::findTemplate("AttributionManager"));
    // The extra object is checked after a frame has run, which gives its removal time to take
    // effect.
    h.frames(1);
    EXPECT_TRUE(extra.isDestroyed());
    EXPECT_EQ(KochavaIntegration::instance, first);
    // A count of 1 shows that the second copy stopped before the session logic; otherwise it would
    // have logged a session and could have registered again.
    EXPECT_EQ(h.log.count("session    FirstTime"), 1);
}

// Going straight to level 3 with milestones at 1, 3 and 10 fires the first two in table order and
// leaves the third pending.
TEST_F(Attribution, AJumpFiresEveryReachedPendingLevelMilestoneInOrder) {
    APIData& a = APIData::shared();
    a.isKochavaEnabled = true;
    a.kochavaTriggerLevelReached = {1, 3, 10};
    a.kochavaTriggerLevelReachedEventname = {"L1", "L3", "L10"};
    a.FirebaseTriggeredLevelReachedEventname = {"F1", "F3", "F10"};
    // Keeps create() from taking the first-run path, whose registration would add its own events
    // to the lists compared below.
    h.prefs().setString("Kochava", "NotRegistered");
    KochavaIntegration* k = create();
    k->OnLevelReached(3);
    EXPECT_EQ(names(AnalyticsClient::recent()), (std::vector<std::string>{"F1", "F3"}));
    EXPECT_EQ(names(AttributionClient::recent()), (std::vector<std::string>{"L1", "L3"}));
    // The flags are numbered by position in the table, not by level: flag 1 belongs to level 3. 1
    // means pending and 0 fired. The default passed here is 1, so reading 0 proves that the flag
    // was written.
    EXPECT_EQ(h.prefs().getInt("KochavaLevelReached0", 1), 0);
    EXPECT_EQ(h.prefs().getInt("KochavaLevelReached1", 1), 0);
    EXPECT_EQ(h.prefs().getInt("KochavaLevelReached2", 1), 1);
    // This log line shows the attribution name L3, although the event sent to analytics is F3.
    EXPECT_TRUE(h.log.contains("Firebase Level Triggered L3"));
    EXPECT_TRUE(h.log.contains("Kochava Level Triggered 3"));
    k->OnLevelReached(4);  // fired flags stay fired
    EXPECT_EQ(AnalyticsClient::recent().size(), 2u);
}

TEST_F(Attribution, SessionMilestonesSendOnlyWhenEnabledAndAlwaysClearTheirFlags) {
    APIData& a = APIData::shared();
    a.kochavaTriggerSessionReached = {1, 2};
    a.kochavaTriggerSessionReachedEventname = {"S1", "S2"};
    a.kochavaTriggerLevelReached = {1};
    a.kochavaTriggerLevelReachedEventname = {"L1"};
    a.FirebaseTriggeredLevelReachedEventname = {"F1"};
    h.prefs().setString("Kochava", "NotRegistered");
    KochavaIntegration* k = create();

    // Set after create(), and switched off again below: the setting is read at each call, not kept
    // from creation.
    a.isKochavaEnabled = true;
    k->OnSessionReached(1);
    EXPECT_EQ(names(AttributionClient::recent()), std::vector<std::string>{"S1"});
    EXPECT_TRUE(h.log.contains("Kochava Session Triggered 1"));
    // The number in this line is the position in the table, which is 0 for session 1.
    EXPECT_TRUE(h.log.contains("0  th session event"));
    EXPECT_TRUE(AnalyticsClient::recent().empty());

    // With the setting off, session 2 sends nothing but still clears its flag, so switching it on
    // later does not bring that milestone back. Level 1 still reaches analytics as F1, because the
    // setting holds back only the attribution side.
    a.isKochavaEnabled = false;
    h.log.clear();
    k->OnSessionReached(2);
    k->OnLevelReached(1);
    EXPECT_EQ(names(AttributionClient::recent()), std::vector<std::string>{"S1"});
    EXPECT_EQ(h.prefs().getInt("KochavaSessionReached1", 1), 0);
    EXPECT_FALSE(h.log.containsSubstring("Kochava"));
    EXPECT_EQ(names(AnalyticsClient::recent()), std::vector<std::string>{"F1"});
    EXPECT_EQ(h.prefs().getInt("KochavaLevelReached0", 1), 0);
}

TEST_F(Attribution, AMissingEventNameIsAnErrorAndLeavesItsFlag) {
    APIData& a = APIData::shared();
    a.isKochavaEnabled = true;
    a.kochavaTriggerLevelReached = {1, 2};
    // The three tables are read in parallel. Position 0 has all its names; position 1 has an
    // attribution name but no analytics name, so level 2 cannot fire completely.
    a.kochavaTriggerLevelReachedEventname = {"L1", "L2"};
    a.FirebaseTriggeredLevelReachedEventname = {"F1"};
    a.kochavaTriggerSessionReached = {1};
    a.kochavaTriggerSessionReachedEventname = {};
    h.prefs().setString("Kochava", "NotRegistered");
    KochavaIntegration* k = create();
    k->OnLevelReached(1);
    EXPECT_TRUE(h.log.lines().back().level != engine::LogLevel::Error);
    k->OnLevelReached(2);
    EXPECT_EQ(h.log.lines().back().level, engine::LogLevel::Error);
    EXPECT_EQ(h.log.lines().back().text,
              "Attribution milestone 1: FirebaseTriggeredLevelReachedEventname has only 1 names; the milestone stays pending");
    // The flag is still 1, so the milestone is not used up by the failed attempt and can fire once
    // the table has the name.
    EXPECT_EQ(h.prefs().getInt("KochavaLevelReached1", 1), 1);
    EXPECT_EQ(names(AnalyticsClient::recent()), std::vector<std::string>{"F1"});
    // Session 5 is past the milestone at 1, but its name table is empty. The session path must
    // report this and keep the flag, just as the level path does.
    k->OnSessionReached(5);
    EXPECT_EQ(h.log.lines().back().level, engine::LogLevel::Error);
    EXPECT_EQ(h.prefs().getInt("KochavaSessionReached0", 1), 1);
}

}  // namespace
