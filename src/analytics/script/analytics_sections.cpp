// Dump sections of scripted sessions: the analytics and attribution events
// this run assembled (the last few hundred), and the tuning threshold; and
// the command `await-network`, which runs frames until the analytics start
// and the remote fetch have finished (they depend on threads and sockets, not
// on the frame count).
#include <nlohmann/json.hpp>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "analytics/clients/analytics_client.h"
#include "analytics/clients/attribution_client.h"
#include "analytics/config/api_data.h"
#include "analytics/firebase/firebase_manager.h"
#include "analytics/remote/kochava_time.h"
#include "engine/backend/headless.h"
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"

namespace {

nlohmann::json toJson(const std::vector<engine::Event>& events) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& e : events) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (auto& [k, v] : e.params) std::visit([&, &key = k](auto& x) { params[key] = x; }, v);
        out.push_back({{"name", e.name}, {"params", nlohmann::json::parse(params.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))}});
    }
    return out;
}

// "last" holds the latest event of each name, so a script can check it
// wherever the login event (sent from another thread) fell in the order.
nlohmann::json withLast(const nlohmann::json& events) {
    nlohmann::json last = nlohmann::json::object();
    for (auto& e : events) last[e["name"].get<std::string>()] = e;
    return {{"events", events}, {"last", last}};
}

engine::ScriptSectionRegistration analytics("analytics",
                                            [](engine::Runtime&) { return withLast(toJson(AnalyticsClient::recent())); });
engine::ScriptSectionRegistration attribution("attribution", [](engine::Runtime&) {
    nlohmann::json out = withLast(toJson(AttributionClient::recent()));
    out["started"] = AttributionClient::started();
    out["kochavaTime"] = APIData::shared().kochavaTime;
    return out;
});

bool networkSettled(engine::Runtime& rt) {
    if (FirebaseManager::instance && !FirebaseManager::instance->checkFinished()) return false;
    for (KochavaTime* fetch : rt.findObjectsOfType<KochavaTime>())
        if (!fetch->finished) return false;
    return true;
}

void noArgs(const std::vector<std::string>& args) {
    if (!args.empty()) throw std::invalid_argument("usage: await-network");
}

engine::ScriptCommandRegistration awaitNetwork(
    "await-network",
    [](engine::Runtime& rt, const std::vector<std::string>& args) {
        noArgs(args);
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!networkSettled(rt)) {
            if (std::chrono::steady_clock::now() > limit)
                throw std::invalid_argument("the analytics start or the remote fetch did not finish within 30 s");
            rt.step(engine::headless::kFrameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    },
    noArgs);

}  // namespace
