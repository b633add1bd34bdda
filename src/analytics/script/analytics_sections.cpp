// Dump sections of scripted sessions: the analytics and attribution events
// this run assembled (the last few hundred), and the tuning threshold.
#include <nlohmann/json.hpp>

#include "analytics/clients/analytics_client.h"
#include "analytics/clients/attribution_client.h"
#include "analytics/config/api_data.h"
#include "engine/script/script_extensions.h"

namespace {

nlohmann::json toJson(const std::vector<engine::Event>& events) {
    nlohmann::json out = nlohmann::json::array();
    for (auto& e : events) {
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (auto& [k, v] : e.params) std::visit([&, &key = k](auto& x) { params[key] = x; }, v);
        out.push_back({{"name", e.name}, {"params", nlohmann::json::parse(params.dump())}});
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

}  // namespace
