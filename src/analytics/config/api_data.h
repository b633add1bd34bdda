#pragma once
#include <string>
#include <vector>

// The shared tuning record: switches, identifiers and milestone tables set
// with the game's data (content/game_config.json, overridable per install).
// `kochavaTime` is also written at run time by the remote fetch and keeps
// the written value for the rest of the run.
struct APIData {
    bool isAdEnabled = false;
    bool isKochavaEnabled = true;
    bool isChartboostEnabled = false;
    std::string kochavaID;
    float kochavaTime = 0;
    std::vector<int> kochavaTriggerSessionReached;
    std::vector<std::string> kochavaTriggerSessionReachedEventname;
    std::vector<int> kochavaTriggerLevelReached;
    std::vector<std::string> kochavaTriggerLevelReachedEventname;
    std::vector<int> FirebaseTriggeredLevelReached;
    std::vector<std::string> FirebaseTriggeredLevelReachedEventname;
    std::string interstitialAndroidAdID;
    std::string rewardedAndroidAdID;
    std::string appOpenAndroidAdID;

    // The one record of this run, filled from the game config when the run
    // starts (and in every test's fresh runtime).
    static APIData& shared();
};
