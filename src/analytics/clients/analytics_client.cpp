#include "analytics/clients/analytics_client.h"

#include <deque>
#include <mutex>

#include "engine/registry.h"

namespace {
std::mutex lock;
engine::EventSink* sink = nullptr;
std::deque<engine::Event> kept;

engine::ResetRegistration reset([] {
    std::lock_guard<std::mutex> hold(lock);
    kept.clear();
    sink = nullptr;  // a new run connects its own
    AnalyticsClient::dependencyCheck = nullptr;
});
}  // namespace

void AnalyticsClient::logEvent(const std::string& name, const engine::EventParams& params) {
    std::lock_guard<std::mutex> hold(lock);
    if (sink) sink->record(name, params);
    kept.push_back({name, params});
    if (kept.size() > kRecentKept) kept.pop_front();
}

std::string AnalyticsClient::checkDependencies() {
    if (dependencyCheck) return dependencyCheck();
    // Events are kept in memory and, with a delivery address, in the outbox
    // table of the settings store, which must have been set up.
    std::lock_guard<std::mutex> hold(lock);
    return sink ? sink->problem() : std::string();
}

void AnalyticsClient::connect(engine::EventSink* s) {
    std::lock_guard<std::mutex> hold(lock);
    sink = s;
}

void AnalyticsClient::disconnect(engine::EventSink* s) {
    std::lock_guard<std::mutex> hold(lock);
    if (sink == s) sink = nullptr;
}

std::vector<engine::Event> AnalyticsClient::recent() {
    std::lock_guard<std::mutex> hold(lock);
    return {kept.begin(), kept.end()};
}
