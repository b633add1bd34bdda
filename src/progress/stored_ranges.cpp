#include "progress/stored_ranges.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "puzzle/catalogue/level_pool.h"

namespace {

void clampInt(engine::SettingsStore& store, const std::string& key, int low, int high) {
    // An absent key stays absent, so its reader still falls back to its own default.
    if (!store.hasKey(key)) return;
    auto it = store.all().find(key);
    const int* value = std::get_if<int>(&it->second);
    if (!value || (*value >= low && *value <= high)) return;
    // With the range -1 to 159, a stored 400 becomes 159 and a stored -7 becomes -1.
    int repaired = *value < low ? low : high;
    // Logged before the write, because value points at the stored entry that setInt is about to
    // replace.
    engine::Log::warning("Stored " + key + " was " + std::to_string(*value) + ", outside " + std::to_string(low) +
                         " … " + std::to_string(high) + "; using " + std::to_string(repaired));
    store.setInt(key, repaired);
}

void clampLevel(engine::SettingsStore& store, const std::string& key) {
    if (!store.hasKey(key)) return;
    const float* value = std::get_if<float>(&store.all().find(key)->second);
    // NaN fails both comparisons, so it gets past this return and is repaired below.
    if (!value || (*value >= 0.f && *value <= 1.f)) return;
    float repaired = std::isnan(*value) ? 1.f : (*value < 0.f ? 0.f : 1.f);  // unreadable: sound on, the default
    engine::Log::warning("Stored " + key + " was " + std::to_string(*value) + ", outside 0 … 1; using " +
                         std::to_string(int(repaired)));
    store.setFloat(key, repaired);
}

}  // namespace

void clampStoredValues(engine::SettingsStore& store) {
    for (int i = 0; i < SaveLevelInformation::WORLD_KEY_COUNT; ++i)
        clampInt(store, Pref::worldCompletedKey(i), -1, LevelPool::LEVELS_PER_WORLD - 1);
    // The dot style index is not clamped: an index outside the 60 styles means
    // no style in force (the boards keep the world colour, the studio marks
    // nothing and logs it), where a clamp would wear the last style instead.
    for (const std::string* flag : {&Pref::FLUX_STATE, &Pref::IS_GAME_RATED, &Pref::IS_GAME_SHARED, &Pref::IS_FB_LIKED,
                                    &Pref::IS_TWITTER_FOLLWED, &Pref::IS_YOUTUBE_SUSCRIBED, &Pref::IS_FEEDBACK_GIVEN,
                                    &Pref::IS_STAR_ENABLED, &Pref::IS_DOT_STUDIO_ACTIVATED})
        clampInt(store, *flag, 0, 1);
    clampInt(store, "rate10LevelShown", 0, 1);
    for (const char* counter : {"session", "session_count", "LevelsPlayed", "EndlessBest"}) clampInt(store, counter, 0, INT_MAX);
    std::vector<std::string> triggers;  // the attribution triggers' pending flags, the hint marks
    for (auto& [key, value] : store.all())
        if (key.rfind("KochavaLevelReached", 0) == 0 || key.rfind("KochavaSessionReached", 0) == 0 ||
            key.rfind("HintSolvedW", 0) == 0)  // and the levels' hint marks
            triggers.push_back(key);
    for (auto& key : triggers) clampInt(store, key, 0, 1);
    for (const std::string* level : {&Pref::VOLUME_STATUS, &Pref::UI_VOLUME_STATUS, &Pref::MUSIC_VOLUME_STATUS})
        clampLevel(store, *level);
}
