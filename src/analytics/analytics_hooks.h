#pragma once
#include <string>
#include <vector>

// The calls the board makes into level statistics, the analytics events and
// the attribution triggers. Each call is logged and recorded so a run (or a
// test) can see what was reported; the analytics components forward them to
// their clients.
class AnalyticsHooks {
public:
    struct LevelPlayed {
        int level;
        std::string difficulty;
    };

    static void levelStarted(int levelNumber);
    static void UpdateLevelPlayed(int level, const std::string& difficulty);
    static void OnSessionReached(int sessionNumber);

    static inline std::vector<int> levelsStarted;
    static inline std::vector<LevelPlayed> levelsPlayed;
    static inline std::vector<int> sessionsReached;
};
