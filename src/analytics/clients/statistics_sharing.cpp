#include "analytics/clients/statistics_sharing.h"

#include "analytics/clients/analytics_client.h"
#include "analytics/clients/attribution_client.h"
#include "analytics/config/game_config.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/text/log_text.h"
#include "progress/stored_ranges.h"

namespace {
engine::ResetRegistration reset([] {
    StatisticsSharing::instance = nullptr;
    StatisticsSharing::deliveryWait = nullptr;
});
}

// The body runs before the members are destroyed, so the static clients are not left pointing at a
// freed channel.
StatisticsSharing::~StatisticsSharing() {
    // Also when a newer run has taken over: only its own channels are let go.
    AnalyticsClient::disconnect(analytics_.get());
    AttributionClient::disconnect(attribution_.get());
    if (instance == this) instance = nullptr;
}

void StatisticsSharing::Awake() {
    if (instance) return;  // a second copy stays idle (and is removed with its object)
    instance = this;
    gameObject().markSurvivesScreenChange();
    auto& prefs = runtime().settings();
    const GameConfig& config = GameConfig::forRun();
    bool on = isOn(prefs);
    std::string install = prefs.getString(INSTALL_ID, "");
    if (!install.empty() && !engine::EventOutbox::usableInstallId(install)) {
        // Damaged or edited: events cannot carry it, so this install gets a new one.
        engine::Log::warning("Stored " + INSTALL_ID + " " + engine::log_text::quoted(install) +
                             " is not an install id; a new one is made");
        install.clear();
        prefs.deleteKey(INSTALL_ID);
    }
    if (install.empty() && on && !(config.analyticsEndpoint.empty() && config.attributionEndpoint.empty())) {
        install = engine::EventOutbox::newInstallId();
        prefs.setString(INSTALL_ID, install);
    }
    // The run's number: the splash counts this start after the run-wide objects exist.
    int session = saturatingIncrement(prefs.getInt("session_count", 0));
    analytics_ = std::make_unique<engine::EventClient>(
        prefs, engine::EventClient::Options{"analytics", config.analyticsEndpoint, install, session, 10000, deliveryWait},
        on);
    attribution_ = std::make_unique<engine::EventClient>(
        prefs,
        engine::EventClient::Options{"attribution", config.attributionEndpoint, install, session, 10000, deliveryWait},
        on);
    AnalyticsClient::connect(analytics_.get());
    AttributionClient::connect(attribution_.get());
}

void StatisticsSharing::set(bool on) {
    runtime().settings().setInt(PREF, on ? 1 : 0);
    if (on && runtime().settings().getString(INSTALL_ID, "").empty()) {
        // The first time sharing is on: the id is made now, and this run's events carry it.
        const std::string install = engine::EventOutbox::newInstallId();
        runtime().settings().setString(INSTALL_ID, install);
        if (analytics_) analytics_->setInstallId(install);
        if (attribution_) attribution_->setInstallId(install);
    }
    if (analytics_) analytics_->setSharing(on);
    if (attribution_) attribution_->setSharing(on);
}

void StatisticsSharing::toggle(engine::Runtime& rt) {
    bool on = !isOn(rt.settings());
    // Without an instance there are no channels to tell; the next Awake reads the stored value.
    if (instance) instance->set(on);
    else rt.settings().setInt(PREF, on ? 1 : 0);
}
