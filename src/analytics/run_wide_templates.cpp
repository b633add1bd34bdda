// The run-wide analytics objects that createRunWideObjects makes at start-up,
// in this order: analytics (delivery channels, client start and level
// statistics), attribution,
// then the remote threshold fetch.
#include "analytics/attribution/kochava_integration.h"
#include "analytics/clients/statistics_sharing.h"
#include "analytics/firebase/firebase_manager.h"
#include "analytics/level_stats/level_stats.h"
#include "engine/runtime.h"

namespace {
engine::TemplateRegistration analytics("AnalyticsManager", [](engine::GameObject& root) {
    root.addComponent<StatisticsSharing>();  // first: the delivery channels the others report into
    root.addComponent<FirebaseManager>();
    root.addComponent<LevelStats>();
});
engine::TemplateRegistration attribution("AttributionManager",
                                         [](engine::GameObject& root) { root.addComponent<KochavaIntegration>(); });
}  // namespace
