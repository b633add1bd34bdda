#pragma once
#include <string>

// One operation per game event: each assembles its named parameters in a
// fixed order and hands the event to the analytics client.
class AnalyticsTracker {
public:
    static void levelStarted(int levelNumber);
    // Also raises worldCompleted for the last level of the first four worlds.
    static void levelEnd(int levelNumber, int timeSpent, const std::string& levelEndMethod);
    static void worldCompleted(int worldNumber);
    static void gameCompleted();
    static void inHouseBannerShowed(const std::string& adName);
    static void inHouseBannerClicked(const std::string& adName);

    // Whole seconds between two game-clock readings, the fraction cut off.
    static int wholeSeconds(double from, double to);
};
