#pragma once
#include <optional>

namespace engine {

// The calendar clock (event times, the local time of day), apart from the
// game clock that frames advance. Tests fix it; a fresh runtime goes back to
// the system clock.
struct LocalTime {
    int hour = 0, minute = 0, second = 0;
};

class WallClock {
public:
    static long long unixMillis();
    static LocalTime localTime();
    // Fixes both readings until useSystem (or the next runtime).
    static void fix(LocalTime local, long long unixMillis = 0);
    static void useSystem();
};

}  // namespace engine
