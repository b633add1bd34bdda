/*
 * Logs each reported level start, level play and session, then appends it to a static list in call
 * order, repeats included.
 */
#include "analytics/analytics_hooks.h"

#include "engine/log.h"
#include "engine/registry.h"

namespace {
// The lists are static, so without this reset one run's records would carry over into the next.
engine::ResetRegistration resetRecords([] {
    AnalyticsHooks::levelsStarted.clear();
    AnalyticsHooks::levelsPlayed.clear();
    AnalyticsHooks::sessionsReached.clear();
});
}  // namespace

void AnalyticsHooks::levelStarted(int levelNumber) {
    engine::Log::info("Level started: " + std::to_string(levelNumber));
    levelsStarted.push_back(levelNumber);
}

void AnalyticsHooks::UpdateLevelPlayed(int level, const std::string& difficulty) {
    engine::Log::info("Level played: " + std::to_string(level) + " world " + difficulty);
    levelsPlayed.push_back({level, difficulty});
}

void AnalyticsHooks::OnSessionReached(int sessionNumber) {
    engine::Log::info("Session reached: " + std::to_string(sessionNumber));
    sessionsReached.push_back(sessionNumber);
}
