#pragma once
#include <functional>

// The game's ads client, one instance per run. With ads off (the default run
// option) nothing is shown and an interstitial's callback runs at once; with
// ads on, a full-screen house card is shown and the callback runs once the
// player has closed it. The callback always runs exactly once, on the frame
// thread.
class AdsController {
public:
    static AdsController& instance();

    void ShowInterstitialAd(std::function<void()> callback);
    void ShowRewardedAd();

    int interstitialsRequested = 0;
    int rewardedRequested = 0;
};
