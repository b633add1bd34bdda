#pragma once
#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/events/event_client.h"

// Owns this run's two delivery channels (analytics and attribution: an
// outbox each in the settings store's file, sent to the configured
// endpoints) and connects them to the game's clients. The player's switch
// "Share anonymous statistics" turns both off (sending stops, the outboxes
// are emptied) and on again.
class StatisticsSharing : public engine::Component {
public:
    static inline StatisticsSharing* instance = nullptr;
    static inline const std::string PREF = "ShareStatistics";    // int, default 1
    static inline const std::string INSTALL_ID = "InstallId";    // string, made once
    static inline const std::string LABEL = "Share anonymous statistics";

    ~StatisticsSharing() override;
    void Awake() override;

    static bool isOn(engine::SettingsStore& prefs) { return prefs.getInt(PREF, 1) != 0; }
    // Stores the switch and applies it to both channels.
    void set(bool on);
    static void toggle(engine::Runtime& rt);
    static std::string labelFor(bool on) { return LABEL + (on ? ": On" : ": Off"); }

    engine::EventClient* analytics() { return analytics_.get(); }
    engine::EventClient* attribution() { return attribution_.get(); }

    // Tests: the delivery workers' clock.
    static inline engine::EventDelivery::Wait deliveryWait;

private:
    std::unique_ptr<engine::EventClient> analytics_, attribution_;
};
