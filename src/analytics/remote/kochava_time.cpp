/*
 * Fetches one number over HTTP in a coroutine and writes it to the tuning record. Start launches
 * GetData, whose paths end in settle: directly for a usable reply or when nothing is configured,
 * otherwise through fallBack, which logs the reason first. The registered template copies address,
 * key and fallback from the run's config, so that config must be in place before the template is
 * built.
 */
#include "analytics/remote/kochava_time.h"

#include "analytics/config/game_config.h"
#include "engine/log.h"
#include "engine/net/http_common.h"
#include "engine/net/http_get.h"
#include "engine/registry.h"
#include "engine/runtime.h"

namespace {
engine::TemplateRegistration remoteFetch("RemoteFetch", [](engine::GameObject& root) {
    auto* fetch = root.addComponent<KochavaTime>();
    const GameConfig& config = GameConfig::forRun();
    fetch->url = config.remote.url;
    fetch->key = config.remote.key;
    fetch->defKochavaTime = config.remote.defKochavaTime;
});

// std::to_string prints six decimals; trailing zeros go first, then a bare point. 2.500000 becomes
// 2.5 and 100.000000 becomes 100, because the point stops the trimming.
std::string describe(float value) {
    std::string s = std::to_string(value);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void KochavaTime::Start() {
    gameObject().markSurvivesScreenChange();
    startCoroutine(GetData());
}

engine::Routine KochavaTime::GetData() {
    if (url.empty() || key.empty()) {
        // Nothing configured: no request at all.
        settle(float(defKochavaTime));
        co_return;
    }
    const std::string address = url + "/.json?auth=" + engine::net::urlEncode(key);
    engine::net::HttpGet::Options options;
    options.timeoutMs = long(timeoutSeconds * 1000);
    engine::net::HttpGet request(address, options);
    while (!request.poll()) co_await engine::NextFrame{};

    // The address contains the key, so log texts use the redacted form; the error text gets the
    // same treatment in case it quotes the address.
    const std::string where = engine::net::redactAuth(address);
    using Outcome = engine::net::HttpGet::Outcome;
    if (request.outcome() != Outcome::Reply) {
        fallBack("request to " + where + " failed: " + engine::net::redactAuth(request.error()));
        co_return;
    }
    std::string problem;
    std::optional<ServerData> data = ServerData::parse(request.body(), problem);
    if (data) serverData = *data;
    // Zero counts as no value, since parse leaves it for a missing or unfit Time.
    if (data && data->Time != 0) {
        settle(float(data->Time));
        co_return;
    }
    // The status only adds detail to the message; the choice was made from the body.
    std::string status = request.status() >= 200 && request.status() < 300
                             ? ""
                             : " (status " + std::to_string(request.status()) + ")";
    fallBack("reply from " + where + status + ": " + problem);
}

void KochavaTime::fallBack(const std::string& why) {
    engine::Log::warning("Remote threshold: " + why + "; using the fallback " + std::to_string(defKochavaTime));
    settle(float(defKochavaTime));
}

void KochavaTime::settle(float value) {
    apiData->kochavaTime = value;
    finished = true;
    engine::Log::info("kochava time  " + describe(value));
}
