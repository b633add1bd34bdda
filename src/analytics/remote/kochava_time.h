#pragma once
#include <string>

#include "analytics/config/api_data.h"
#include "analytics/remote/server_data.h"
#include "engine/component.h"

// Fetches the first-run threshold once per run from the realtime-database
// REST address `url` + "/.json?auth=" + `key`, as a timed routine that polls
// the request once per frame (the frame never waits), and writes the value
// (or the fallback `defKochavaTime`) into the shared tuning record.
class KochavaTime : public engine::Component {
public:
    std::string url;
    std::string key;  // secret: percent-encoded into the address, never logged
    int defKochavaTime = 0;
    float timeoutSeconds = 10;
    ServerData serverData;
    APIData* apiData = &APIData::shared();
    bool finished = false;

    void Start() override;
    engine::Routine GetData();

private:
    void fallBack(const std::string& why);
    void settle(float value);
};
