#pragma once
#include <string>

// The kinds of the in-house banner: another app of the maker, or one of the
// game's own asks (rate, share, follow, feedback), or a friendly word.
enum class BannerType { APP, RATE, SHARE, FB_PAGE, TWITTER_PAGE, YOUTUBE_PAGE, FEEDBACK, HAPPINESS };

// The texts a banner of one kind shows. APP takes its title and description
// from the promoted app; HAPPINESS has no call to action.
struct BannerTexts {
    std::string header, title, description, callToAction;
};
const BannerTexts& bannerTexts(BannerType type);

// The member's own name ("APP", "RATE", ...), for the log.
std::string bannerTypeName(BannerType type);
