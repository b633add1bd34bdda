/*
 * Turns each call into a named event that goes to the connected sink, if there is one, and into a
 * bounded in-memory queue either way. State is file-level and guarded by one mutex: the public
 * methods take it and then call the shared send helper, which relies on it being held. Identifiers
 * are remembered as they are set, so that start can report both; one not yet set goes out as an
 * empty string.
 */
#include "analytics/clients/attribution_client.h"

#include <deque>
#include <mutex>

#include "engine/registry.h"

namespace {
std::mutex lock;
engine::EventSink* sink = nullptr;
std::deque<engine::Event> kept;
std::string deviceGuid, editorGuid;
bool isStarted = false;

engine::ResetRegistration reset([] {
    std::lock_guard<std::mutex> hold(lock);
    kept.clear();
    sink = nullptr;  // a new run connects its own
    deviceGuid.clear();
    editorGuid.clear();
    isStarted = false;
});

void send(const std::string& name, const engine::EventParams& params) {
    // The sink runs with the mutex held, and that mutex is not recursive, so a sink must not call
    // back into AttributionClient.
    if (sink) sink->record(name, params);
    kept.push_back({name, params});
    // The 257th event pushes out the first.
    if (kept.size() > AttributionClient::kRecentKept) kept.pop_front();
}
}  // namespace

void AttributionClient::setAppGuidDevice(const std::string& id) {
    std::lock_guard<std::mutex> hold(lock);
    deviceGuid = id;
    send("AppGuidDevice", {{"guid", id}});
}

void AttributionClient::setAppGuidEditor(const std::string& id) {
    std::lock_guard<std::mutex> hold(lock);
    editorGuid = id;
    send("AppGuidEditor", {{"guid", id}});
}

void AttributionClient::start() {
    std::lock_guard<std::mutex> hold(lock);
    isStarted = true;
    send("Start", {{"device", deviceGuid}, {"editor", editorGuid}});
}

bool AttributionClient::started() {
    std::lock_guard<std::mutex> hold(lock);
    return isStarted;
}

void AttributionClient::sendEvent(const std::string& name) {
    std::lock_guard<std::mutex> hold(lock);
    send(name, {});
}

void AttributionClient::connect(engine::EventSink* s) {
    std::lock_guard<std::mutex> hold(lock);
    sink = s;
}

void AttributionClient::disconnect(engine::EventSink* s) {
    std::lock_guard<std::mutex> hold(lock);
    if (sink == s) sink = nullptr;
}

std::vector<engine::Event> AttributionClient::recent() {
    std::lock_guard<std::mutex> hold(lock);
    return {kept.begin(), kept.end()};
}
