/*
 * Fixes the strings that the tracker sends as event names and parameter keys, plus the values that
 * describe how a level ended. They are inline static members, so many files can include them and
 * still share one object each.
 */
#pragma once
#include <string>

// The game's analytics vocabulary: event names, parameter names and the ways
// a level can end.
struct AnalyticsEventName {
    static inline const std::string LEVEL_START = "LevelStart";
    static inline const std::string LEVEL_END = "LevelEnd";
    static inline const std::string WORLD_COMPLETED = "WorldCompleted";
    static inline const std::string GAME_COMPLETED = "GameCompleted";
    static inline const std::string IN_HOUSE_BANNER_SHOWED = "InHouseBannerShowed";
    static inline const std::string IN_HOUSE_BANNER_CLICKED = "InHouseBannerClicked";
};

struct AnalyticsEventParameter {
    static inline const std::string LEVEL_NUMBER = "LevelNumber";
    static inline const std::string WORLD_NUMBER = "WorldNumber";
    static inline const std::string IN_HOUSE_BANNER_NAME = "InHouseBannerName";
    static inline const std::string TIME_SPENT = "TimeSpent";
    static inline const std::string LEVEL_END_METHOD = "LevelEndMethod";
};

// These are parameter values, not keys: one goes out under LEVEL_END_METHOD, though levelEnd
// passes on whatever string it is given.
struct LevelEndMethod {
    static inline const std::string LEVEL_COMPLETED = "LevelCompleted";
    static inline const std::string RESTART = "Restart";
    static inline const std::string EXIT = "Exit";
};
