#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/events/event.h"

// The game's side of the analytics service client: the dependency check,
// the standard login event and events by name. Events go to the delivery
// sink when one is connected (the outbox of this run); the last few are
// also kept for scripted-session dumps and tests. Safe from any thread.
class AnalyticsClient {
public:
    static inline const std::string LOGIN_EVENT = "login";
    static constexpr size_t kRecentKept = 256;

    static void logEvent(const std::string& name, const engine::EventParams& params = {});
    // The service's standard login event, without parameters.
    static void logLogin() { logEvent(LOGIN_EVENT); }

    // Checks that events can be kept (the outbox could be set up); an empty
    // string means success, else the reason. Replaceable so a test can make
    // the check fail.
    static std::string checkDependencies();
    static inline std::function<std::string()> dependencyCheck;

    static void connect(engine::EventSink* sink);
    // Disconnects `sink` if it is the one connected.
    static void disconnect(engine::EventSink* sink);
    static std::vector<engine::Event> recent();
};
