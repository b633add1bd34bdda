#pragma once
#include <string>
#include <vector>

// Level-end events (a level left before it was completed), reported with the
// global level number, the whole seconds played and how it ended ("Exit",
// "Restart"). Each one is logged and kept for the run so the analytics
// client, a scripted run or a test can read it.
class LevelEndEvents {
public:
    struct Event {
        int level;
        int seconds;
        std::string method;
    };
    static void record(int level, int seconds, const std::string& method);
    static inline std::vector<Event> events;
};
