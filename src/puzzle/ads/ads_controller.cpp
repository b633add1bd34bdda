/*
 * Counts ad requests and either shows the house card or, with ads off or no runtime, goes straight
 * on. The single instance is made on first use and deleted by the reset hook, so its counters
 * start again at 0.
 */
#include "puzzle/ads/ads_controller.h"

#include "engine/runtime.h"
#include "puzzle/ads/house_ad_card.h"
#include "startup/run_options.h"

namespace {
AdsController* theInstance = nullptr;
engine::ResetRegistration resetAds([] {
    delete theInstance;
    theInstance = nullptr;
});
}  // namespace

AdsController& AdsController::instance() {
    if (!theInstance) theInstance = new AdsController();
    return *theInstance;
}

void AdsController::ShowInterstitialAd(std::function<void()> callback) {
    ++interstitialsRequested;
    if (!RunOptions::adsEnabled || !engine::Runtime::hasCurrent()) {
        // The callback runs inside the caller's own call here, so the caller must be ready for it
        // before asking for the ad.
        if (callback) callback();
        return;
    }
    HouseAdCard::show(engine::Runtime::current(), std::move(callback));
}

void AdsController::ShowRewardedAd() {
    ++rewardedRequested;
    if (!RunOptions::adsEnabled || !engine::Runtime::hasCurrent()) return;
    HouseAdCard::show(engine::Runtime::current(), nullptr);
}
