#pragma once
#include <functional>

#include "engine/runtime.h"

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

    // How the card is put on screen: the screens install theirs when the
    // program starts, since the card is built from their interface parts.
    // With none installed the callback runs at once, as with ads off.
    using CardShower = std::function<void(engine::Runtime&, std::function<void()> onClosed)>;
    static CardShower& cardShower();
};
