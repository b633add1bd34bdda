/*
 * Passes ad requests to one installable function and counts each request, whether or not a card
 * appears. The instance is made on first use and deleted by the reset hook, so no reference to it
 * may be kept across a reset.
 */
#include "puzzle/ads/ads_controller.h"

#include "engine/runtime.h"
#include "startup/run_options.h"

namespace {
AdsController* theInstance = nullptr;
engine::ResetRegistration resetAds([] {
    delete theInstance;
    // Lets the next instance() build a fresh object with both counters at 0.
    theInstance = nullptr;
});
}  // namespace

AdsController::CardShower& AdsController::cardShower() {
    // A function-local value: installers run from static initialisers of
    // other files, in an order the language leaves open.
    static CardShower shower;
    return shower;
}

AdsController& AdsController::instance() {
    if (!theInstance) theInstance = new AdsController();
    return *theInstance;
}

void AdsController::ShowInterstitialAd(std::function<void()> callback) {
    ++interstitialsRequested;
    if (!RunOptions::adsEnabled || !engine::Runtime::hasCurrent() || !cardShower()) {
        if (callback) callback();
        return;
    }
    cardShower()(engine::Runtime::current(), std::move(callback));
}

void AdsController::ShowRewardedAd() {
    ++rewardedRequested;
    if (!RunOptions::adsEnabled || !engine::Runtime::hasCurrent() || !cardShower()) return;
    // The shower receives an empty onClosed here, so it must test it before calling.
    cardShower()(engine::Runtime::current(), nullptr);
}
