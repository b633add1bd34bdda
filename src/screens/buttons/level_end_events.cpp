/*
 * Appends each level end to a shared list and logs it; an engine reset empties the list.
 */
#include "screens/buttons/level_end_events.h"

#include "engine/runtime.h"

namespace {
engine::ResetRegistration reset([] { LevelEndEvents::events.clear(); });
}

void LevelEndEvents::record(int level, int seconds, const std::string& method) {
    events.push_back({level, seconds, method});
    engine::Log::info("LevelEnd: " + std::to_string(level) + " " + std::to_string(seconds) + " " + method);
}
