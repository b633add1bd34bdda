/*
 * Reports calendar time in milliseconds and as a local time of day, from the system or from values
 * pinned by fix. Whether fixedLocal holds a value decides the source for both readings, and one
 * mutex guards the pinned pair so they change together.
 */
#include "engine/wall_clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/registry.h"

namespace engine {
namespace {
std::mutex lock;
std::optional<LocalTime> fixedLocal;
long long fixedMillis = 0;
ResetRegistration reset([] { WallClock::useSystem(); });
}  // namespace

long long WallClock::unixMillis() {
    {
        std::lock_guard<std::mutex> hold(lock);
        if (fixedLocal) return fixedMillis;
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime WallClock::localTime() {
    {
        std::lock_guard<std::mutex> hold(lock);
        if (fixedLocal) return *fixedLocal;
    }
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    // Fills the caller's own struct, so concurrent calls share no result buffer.
    localtime_r(&now, &parts);
    return {parts.tm_hour, parts.tm_min, parts.tm_sec > 59 ? 59 : parts.tm_sec};  // a leap second reads as 59
}

void WallClock::fix(LocalTime local, long long millis) {
    std::lock_guard<std::mutex> hold(lock);
    fixedLocal = local;
    fixedMillis = millis;
}

void WallClock::useSystem() {
    std::lock_guard<std::mutex> hold(lock);
    // fixedMillis can stay as it is, being read only while fixedLocal is set.
    fixedLocal.reset();
}

}  // namespace engine
