/*
 * Decides once per installation whether to start the attribution client, and keeps that decision
 * in the settings. Level and session reports are then compared with the configured thresholds, and
 * each milestone reached is sent under the name at the same index. A settings flag per index
 * records that it is done, so milestones stay done across runs. One instance survives screen
 * changes and later copies destroy themselves.
 */
#include "analytics/attribution/kochava_integration.h"

#include "analytics/clients/analytics_client.h"
#include "analytics/clients/attribution_client.h"
#include "engine/runtime.h"
#include "engine/wall_clock.h"

namespace {
// A pointer left from an earlier run would make the next Awake destroy the new component as a
// duplicate.
engine::ResetRegistration reset([] { KochavaIntegration::instance = nullptr; });

void missingName(const char* table, size_t index, size_t size) {
    engine::Log::error(std::string("Attribution milestone ") + std::to_string(index) + ": " + table + " has only " +
                       std::to_string(size) + " names; the milestone stays pending");
}
}  // namespace

void KochavaIntegration::Awake() {
    if (instance && instance != this) {
        runtime().destroy(gameObject());
        return;
    }
    gameObject().markSurvivesScreenChange();
    instance = this;

    auto& prefs = runtime().settings();
    // Read once into a local: the "Registered" written below does not reach the second test, so a
    // first run starts the client only once.
    const std::string state = prefs.getString("Kochava", "FirstTime");
    engine::Log::info("session    " + state);
    if (state == "FirstTime") {
        engine::Log::info("first tiume");
        const int seconds = engine::WallClock::localTime().second;
        // The second runs from 0 to 59, so a kochavaTime of 29 registers seconds 0 to 29, about
        // half of first runs. "NotRegistered" matches neither branch on later runs, so the choice
        // is final.
        if (apiData->kochavaTime >= float(seconds)) {
            engine::Log::info(REGISTER_MARKER);
            startClient();
            AnalyticsClient::logEvent("Kochava_Init");
            prefs.setString("Kochava", "Registered");
        } else {
            prefs.setString("Kochava", "NotRegistered");
        }
    }
    if (state == "Registered") {
        engine::Log::info("in reg");
        startClient();
    }
}

void KochavaIntegration::OnDestroy() {
    // A duplicate destroyed in Awake also comes through here and must not clear the surviving
    // instance.
    if (instance == this) instance = nullptr;
}

void KochavaIntegration::startClient() {
    AttributionClient::setAppGuidDevice(apiData->kochavaID);
    AttributionClient::setAppGuidEditor(apiData->kochavaID);
    AttributionClient::start();
}

void KochavaIntegration::OnLevelReached(int levelNumber) {
    auto& prefs = runtime().settings();
    const auto& thresholds = apiData->kochavaTriggerLevelReached;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const std::string flag = "KochavaLevelReached" + std::to_string(i);
        // A flag of 1, also the default, means pending and 0 means done. Several can fire in one
        // call: with thresholds 5, 10 and 20, level 12 fires indexes 0 and 1 if both are pending.
        if (levelNumber < thresholds[i] || prefs.getInt(flag, 1) != 1) continue;
        const auto& analyticsNames = apiData->FirebaseTriggeredLevelReachedEventname;
        const auto& attributionNames = apiData->kochavaTriggerLevelReachedEventname;
        // Both names are checked before anything is sent, so a milestone is never half reported
        // and then repeated.
        if (i >= analyticsNames.size()) {
            missingName("FirebaseTriggeredLevelReachedEventname", i, analyticsNames.size());
            continue;
        }
        if (i >= attributionNames.size()) {
            missingName("kochavaTriggerLevelReachedEventname", i, attributionNames.size());
            continue;
        }
        AnalyticsClient::logEvent(analyticsNames[i]);
        engine::Log::info("Firebase Level Triggered " + attributionNames[i]);
        if (apiData->isKochavaEnabled) {
            engine::Log::info("Kochava Level Triggered " + std::to_string(thresholds[i]));
            AttributionClient::sendEvent(attributionNames[i]);
        }
        // Cleared even when attribution is disabled, so enabling it later does not send milestones
        // already passed.
        prefs.setInt(flag, 0);
    }
}

void KochavaIntegration::OnSessionReached(int sessionNumber) {
    auto& prefs = runtime().settings();
    const auto& thresholds = apiData->kochavaTriggerSessionReached;
    for (size_t i = 0; i < thresholds.size(); ++i) {
        const std::string flag = "KochavaSessionReached" + std::to_string(i);
        if (sessionNumber < thresholds[i] || prefs.getInt(flag, 1) != 1) continue;
        // Names are needed only when sending; with attribution disabled the milestone is marked
        // done without one.
        if (apiData->isKochavaEnabled) {
            const auto& names = apiData->kochavaTriggerSessionReachedEventname;
            if (i >= names.size()) {
                missingName("kochavaTriggerSessionReachedEventname", i, names.size());
                continue;
            }
            engine::Log::info("Kochava Session Triggered " + std::to_string(thresholds[i]));
            engine::Log::info(std::to_string(i) + "  th session event");
            AttributionClient::sendEvent(names[i]);
        }
        prefs.setInt(flag, 0);
    }
}
