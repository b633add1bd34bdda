// The in-game privacy page says what this copy truly does: nothing sent
// without a collector; with one, what goes to which host and that the
// switch stops it; the tuning request named apart. Addresses show their host
// only, never a path, a key or credentials.
#include <gtest/gtest.h>

#include "analytics/config/game_config.h"
#include "screens/privacy/privacy_text.h"

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(PrivacyPage, HostsAreShownWithoutPathKeyOrCredentials) {
    struct Case { const char* address; const char* host; };
    for (Case c : {Case{"https://collector.example:8080/events?k=1", "collector.example:8080"},
                   Case{"http://user:secret@stats.example/x", "stats.example"}, Case{"stats.example", "stats.example"},
                   Case{"https://db.example/", "db.example"}})
        EXPECT_EQ(privacy_text::hostOf(c.address), c.host) << c.address;
}

TEST(PrivacyPage, WhatIsSentFollowsTheDeployTimeValuesAndTheSwitch) {
    GameConfig none;
    EXPECT_TRUE(has(privacy_text::sent(none, true), "Nothing"));
    EXPECT_TRUE(has(privacy_text::theSwitch(none), "sends none either way"));

    GameConfig collector;
    collector.analyticsEndpoint = "https://a.example/events";
    collector.attributionEndpoint = "https://b.example/attribution";
    const std::string on = privacy_text::sent(collector, true);
    EXPECT_TRUE(has(on, "a.example and b.example"));
    EXPECT_FALSE(has(on, "/events"));
    EXPECT_FALSE(has(on, "Nothing"));
    EXPECT_TRUE(has(privacy_text::sent(collector, false), "your switch is off: nothing is sent"));
    EXPECT_FALSE(has(privacy_text::theSwitch(collector), "either way"));

    GameConfig tuning;
    tuning.remote.url = "https://db.example";
    tuning.remote.key = "secret-key";
    const std::string remote = privacy_text::sent(tuning, true);
    EXPECT_TRUE(has(remote, "db.example"));
    EXPECT_FALSE(has(remote, "secret-key"));
    EXPECT_TRUE(has(privacy_text::theSwitch(tuning), "tuning request"));
}

}  // namespace
