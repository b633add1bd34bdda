/*
 * Raises a stored count the first time a level is completed and passes the new total to
 * KochavaIntegration if an instance exists. Start loads the count, so UpdateLevelPlayed must come
 * after it; otherwise counting would begin at 0 and overwrite the stored total.
 */
#include "analytics/level_stats/level_stats.h"

#include "analytics/attribution/kochava_integration.h"
#include "engine/runtime.h"

namespace {
engine::ResetRegistration reset([] { LevelStats::instance = nullptr; });
}

void LevelStats::Awake() {
    // Shares its object with FirebaseManager: a second copy removed by it stays out.
    if (gameObject().isPendingDestroy() || gameObject().isDestroyed()) return;
    instance = this;
    gameObject().markSurvivesScreenChange();
}

void LevelStats::Start() { levelsPlayed = runtime().settings().getInt("LevelsPlayed", 0); }

void LevelStats::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelStats::UpdateLevelPlayed(int level, const std::string& difficulty) {
    auto& prefs = runtime().settings();
    // Joined without a separator: level 161 with "2" gives "1612".
    const std::string key = std::to_string(level) + difficulty;
    if (prefs.getInt(key, 0) != 0) {
        engine::Log::info("level completed previously");
        return;
    }
    prefs.setInt(key, 1);
    ++levelsPlayed;
    prefs.setInt("LevelsPlayed", levelsPlayed);
    engine::Log::info("Levels played   " + std::to_string(levelsPlayed));
    // Reached only for a first completion, with the flag and the total already stored.
    if (KochavaIntegration::instance) KochavaIntegration::instance->OnLevelReached(levelsPlayed);
}
