#pragma once
#include <string>
#include <vector>

#include "engine/events/event.h"

// The game's side of the install-attribution client: the registered
// application identifier (device and editor), start, and events built from a
// name and sent. Each call is an event for the attribution delivery sink
// ("AppGuidDevice" / "AppGuidEditor" with "guid", "Start" with both
// identifiers, then events by name); the last few are kept for dumps and tests.
class AttributionClient {
public:
    static constexpr size_t kRecentKept = 256;

    static void setAppGuidDevice(const std::string& id);
    static void setAppGuidEditor(const std::string& id);
    static void start();
    static bool started();
    // Builds an event of that name and sends it.
    static void sendEvent(const std::string& name);

    static void connect(engine::EventSink* sink);
    // Disconnects `sink` if it is the one connected.
    static void disconnect(engine::EventSink* sink);
    static std::vector<engine::Event> recent();
};
