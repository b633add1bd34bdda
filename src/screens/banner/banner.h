#pragma once
#include <string>
#include <vector>

#include "engine/render.h"
#include "screens/banner/banner_type.h"
#include "screens/input/banner_target.h"

// The in-house banner: a card that, on every 25th banner request of a run,
// offers one thing the player has not done yet (rate, share, follow, write,
// try another app of the maker) and does it when tapped. Every banner object
// created is one request; a request that does not show destroys its banner
// at once. Kinds whose link leads nowhere are not offered.
class Banner : public BannerTarget {
public:
    BannerType bannerType = BannerType::HAPPINESS;  // set with the object; only logged before the pick

    static inline int bannerRequestCounter = 0;  // requests in this run; never stored
    static inline int BANNER_SHOW_FREQUENCY = 25;

    // The cross-promotion list: the maker's other apps, parallel arrays.
    static const std::vector<std::string> appPackageNames;
    static const std::vector<std::string> appNames;
    static const std::vector<std::string> appDescriptions;
    std::vector<engine::SpriteRef> appIcons;  // set with the object, one per app

    std::vector<std::string> appsPendingForReview;
    std::string currentAppPackageName;

    engine::SpriteRef rateIcon, shareIcon, facebookIcon, twitterIcon, youtubeIcon, feedbackIcon, happinessIcon;

    engine::TextRenderer* headerText = nullptr;
    engine::TextRenderer* titleText = nullptr;
    engine::TextRenderer* descriptionText = nullptr;
    engine::TextRenderer* bannerCtaText = nullptr;
    engine::SpriteRenderer* bannerIcon = nullptr;

    void Awake() override;
    void Update() override;
    void performBanerAction() override;

    std::string getBannerName() const { return getBannerName(bannerType); }
    static std::string getBannerName(BannerType type);

    // The kinds on offer for the stored flags, in order, HAPPINESS first and
    // RATE twice before rating; fills appsPendingForReview.
    std::vector<BannerType> buildCandidates();

    // Whether a kind's action can be taken: its link has somewhere to go.
    static bool kindLeadsSomewhere(BannerType type);

private:
    void findChildren();
    void fill();
    bool firstTickDone_ = false;
};
