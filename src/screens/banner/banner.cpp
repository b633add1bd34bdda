/*
 * Picks, fills and acts on one in-house banner. On its first Update a banner gathers the kinds
 * still on offer from the stored flags, raises the counter shared by the whole run, and either
 * destroys itself or draws one kind at random and fills its texts and icon. The chosen bannerType
 * then drives what follows: the reported name, the contents and the action of a tap. For an app
 * banner, currentAppPackageName carries the drawn app from fill to performBanerAction.
 */
#include "screens/banner/banner.h"

#include "analytics/events/analytics_tracker.h"
#include "engine/runtime.h"
#include "progress/pref.h"
#include "scene/object_names.h"
#include "screens/buttons/button_actions.h"
#include "theme/links/link_target.h"
#include "theme/links/links.h"

namespace {
engine::ResetRegistration resetBannerCount([] { Banner::bannerRequestCounter = 0; });

// Gives null when the child is missing or has no text renderer. setText accepts null, so a card
// without that part is simply filled without it.
engine::TextRenderer* textOf(engine::GameObject& banner, const std::string& child) {
    engine::GameObject* go = banner.findChild(child);
    return go ? go->getComponent<engine::TextRenderer>() : nullptr;
}

void setText(engine::TextRenderer* t, const std::string& text) {
    if (t) t->text = text;
}
}  // namespace

// Index i means the same app in these three lists and in appIcons, and fill relies on that order.
// Each package name is also the settings key that marks the app as done.
const std::vector<std::string> Banner::appPackageNames = {"com.corvane.spindra", "com.corvane.hexloom",
                                                          "com.corvane.lumiflow"};
const std::vector<std::string> Banner::appNames = {"Spindra", "Hexloom", "Lumiflow"};
const std::vector<std::string> Banner::appDescriptions = {"Turn the discs until every colour matches",
                                                          "Weave hexagon tiles into one calm pattern",
                                                          "Guide the light through mirrors, beam by beam"};

std::string Banner::getBannerName(BannerType type) {
    switch (type) {
        case BannerType::APP: return "App";
        case BannerType::RATE: return "Rate";
        case BannerType::SHARE: return "Share";
        case BannerType::FB_PAGE: return "Facebook";
        case BannerType::TWITTER_PAGE: return "Twitter";
        case BannerType::FEEDBACK: return "Feedback";
        case BannerType::HAPPINESS: return "Happiness";
        default: return "Out Of This World";  // YOUTUBE_PAGE too
    }
}

// buildCandidates asks this before listing a kind, so a kind whose link is unusable cannot be
// drawn.
bool Banner::kindLeadsSomewhere(BannerType type) {
    switch (type) {
        case BannerType::RATE: return link_target::isUsable(Constants::STORE_URL_LINK);
        case BannerType::SHARE: return link_target::isUsable(links::SHARE);
        case BannerType::FB_PAGE: return link_target::isUsable(Constants::FACEBOOK_PAGE_LINK);
        case BannerType::TWITTER_PAGE: return link_target::isUsable(Constants::TWITTER_PAGE_LINK);
        case BannerType::YOUTUBE_PAGE: return link_target::isUsable(Constants::YOUTUBE_PAGE_LINK);
        case BannerType::FEEDBACK: return link_target::isUsable(Constants::SUPPORT_EMAIL_LINK);
        default: return true;  // an app's store page, and the friendly word
    }
}

void Banner::findChildren() {
    engine::GameObject& go = gameObject();
    headerText = textOf(go, Name::BANNER_HEADER_TEXT);
    titleText = textOf(go, Name::BANNER_TITLE);
    descriptionText = textOf(go, Name::BANNER_DESCRIPTION);
    bannerCtaText = textOf(go, Name::BANNER_CTA_TEXT);
    engine::GameObject* icon = go.findChild(Name::BANNER_ICON);
    bannerIcon = icon ? icon->getComponent<engine::SpriteRenderer>() : nullptr;
}

// Blanks the texts and the icon; they stay empty until fill runs in the first Update.
void Banner::Awake() {
    findChildren();
    for (engine::TextRenderer* t : {headerText, titleText, descriptionText, bannerCtaText}) setText(t, "");
    if (bannerIcon) bannerIcon->sprite = nullptr;
}

// Builds a weighted draw: a kind entered twice has two chances. With no flag stored and every link
// usable the list has 11 entries: HAPPINESS, RATE twice, five other kinds once each and three
// apps.
std::vector<BannerType> Banner::buildCandidates() {
    engine::SettingsStore& prefs = runtime().settings();
    // A key that was never stored reads as 0 and so counts as not done.
    auto notYet = [&](const std::string& key) { return prefs.getInt(key, 0) == 0; };
    std::vector<BannerType> list{BannerType::HAPPINESS};
    auto offer = [&](BannerType type, const std::string& key, int times = 1) {
        if (!notYet(key) || !kindLeadsSomewhere(type)) return;
        for (int i = 0; i < times; ++i) list.push_back(type);
    };
    offer(BannerType::RATE, Pref::IS_GAME_RATED, 2);
    offer(BannerType::SHARE, Pref::IS_GAME_SHARED);
    offer(BannerType::FB_PAGE, Pref::IS_FB_LIKED);
    offer(BannerType::TWITTER_PAGE, Pref::IS_TWITTER_FOLLWED);
    offer(BannerType::YOUTUBE_PAGE, Pref::IS_YOUTUBE_SUSCRIBED);
    offer(BannerType::FEEDBACK, Pref::IS_FEEDBACK_GIVEN);
    // Emptied first, so that calling this again does not list the same apps twice.
    appsPendingForReview.clear();
    for (const std::string& app : appPackageNames) {
        if (!notYet(app)) continue;
        list.push_back(BannerType::APP);
        appsPendingForReview.push_back(app);
    }
    return list;
}

void Banner::Update() {
    if (firstTickDone_) return;
    // Set before the work, so one banner counts as one request however many frames it lives.
    firstTickDone_ = true;
    findChildren();
    const std::vector<BannerType> candidates = buildCandidates();
    engine::Log::info("Banner type: " + bannerTypeName(bannerType));
    // With nothing but the friendly word to offer, no banner is shown at all.
    const bool nothingToOffer = candidates.size() <= 1;
    if (nothingToOffer) runtime().destroy(gameObject());
    // Counted even when nothing is on offer, so such a request still moves the shared counter
    // toward the next showing.
    ++bannerRequestCounter;
    const int every = BANNER_SHOW_FREQUENCY > 0 ? BANNER_SHOW_FREQUENCY : 1;  // never a division by zero
    // With a frequency of 25, requests 1 to 24 leave a remainder and are destroyed; request 25
    // leaves 0 and goes on.
    if (bannerRequestCounter % every != 0) {
        runtime().destroy(gameObject());
        return;
    }
    // A banner that is going away this frame is never seen, so it is not
    // reported as shown.
    if (nothingToOffer) return;
    // Must come before the lines below, since getBannerName and fill read it. HAPPINESS is entry
    // 0, so it can be drawn even while other kinds are on offer.
    bannerType = candidates[size_t(runtime().random().range(0, int(candidates.size())))];
    engine::Log::info("InHouseBannerShowed: " + getBannerName());
    AnalyticsTracker::inHouseBannerShowed(getBannerName());
    fill();
}

// Writes the kind's standard texts first; an app banner then replaces the title and description
// with the app's own.
void Banner::fill() {
    const BannerTexts& texts = bannerTexts(bannerType);
    setText(headerText, texts.header);
    setText(titleText, texts.title);
    setText(descriptionText, texts.description);
    setText(bannerCtaText, texts.callToAction);
    engine::SpriteRef icon;
    switch (bannerType) {
        case BannerType::APP: {
            if (appsPendingForReview.empty()) break;
            currentAppPackageName =
                appsPendingForReview[size_t(runtime().random().range(0, int(appsPendingForReview.size())))];
            // The draw was made among pending apps only, so the package name is looked up again in
            // the full list. If just the first app is done, pending entry 0 is full index 1, and
            // the name, description and icon come from index 1.
            for (size_t i = 0; i < appPackageNames.size(); ++i) {
                if (appPackageNames[i] != currentAppPackageName) continue;
                setText(titleText, appNames.at(i));
                setText(descriptionText, appDescriptions.at(i));
                // A short icon list leaves the icon empty, whereas at() above throws if a text
                // list is short.
                if (i < appIcons.size()) icon = appIcons[i];
            }
            break;
        }
        case BannerType::RATE: icon = rateIcon; break;
        case BannerType::SHARE: icon = shareIcon; break;
        case BannerType::FB_PAGE: icon = facebookIcon; break;
        case BannerType::TWITTER_PAGE: icon = twitterIcon; break;
        case BannerType::YOUTUBE_PAGE: icon = youtubeIcon; break;
        case BannerType::FEEDBACK: icon = feedbackIcon; break;
        case BannerType::HAPPINESS: icon = happinessIcon; break;
    }
    if (bannerIcon) bannerIcon->sprite = icon;
    // The button shape and its caption are separate children of the card, so both are switched
    // together.
    const bool hasAction = bannerType != BannerType::HAPPINESS;
    for (const std::string* part : {&Name::BANNER_CTA, &Name::BANNER_CTA_TEXT})
        if (engine::GameObject* go = gameObject().findChild(*part)) go->setActive(hasAction);
}

// Acts by kind, reports the click, then takes the banner away whatever the kind was. A tap on
// HAPPINESS opens nothing but is still reported and closes the card.
void Banner::performBanerAction() {
    switch (bannerType) {
        case BannerType::APP:
            if (!currentAppPackageName.empty()) ButtonActions::openAppRate(currentAppPackageName);
            break;
        case BannerType::RATE: ButtonActions::openRate(); break;
        case BannerType::SHARE: ButtonActions::openShare(); break;
        case BannerType::FB_PAGE: ButtonActions::openSocialChannel(Name::BTN_FACEBOOK); break;
        case BannerType::TWITTER_PAGE: ButtonActions::openSocialChannel(Name::BTN_TWITTER); break;
        case BannerType::YOUTUBE_PAGE: ButtonActions::openSocialChannel(Name::BTN_YOUTUBE); break;
        case BannerType::FEEDBACK: ButtonActions::openFeedback(); break;
        case BannerType::HAPPINESS: break;
    }
    engine::Log::info("InHouseBannerClicked: " + getBannerName());
    AnalyticsTracker::inHouseBannerClicked(getBannerName());
    runtime().destroy(gameObject());
}
