#pragma once
#include "analytics/config/api_data.h"
#include "engine/component.h"

// Attribution triggers: registers a share of first runs (by the seconds of
// the local time against `kochavaTime`), starts the attribution client on
// later runs of a registered install, and fires the level and session
// milestones once each per installation.
class KochavaIntegration : public engine::Component {
public:
    static inline KochavaIntegration* instance = nullptr;
    // The fixed marker line logged when a first run registers.
    static inline const char* const REGISTER_MARKER = "1234567890123456789012345678901234567890";

    APIData* apiData = &APIData::shared();

    void Awake() override;
    void OnDestroy() override;

    void OnLevelReached(int levelNumber);
    void OnSessionReached(int sessionNumber);

private:
    void startClient();
};
