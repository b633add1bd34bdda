/*
 * Both tables are indexed by the numeric value of a BannerType, so their rows must keep the order
 * of the enum. A value with no row is an error when asking for texts but not when asking for a
 * name.
 */
#include "screens/banner/banner_type.h"

#include <array>

namespace {
// Texts as written, typos included: they are the game's own.
const std::array<BannerTexts, 8> kTexts = {{
    {"More games from us", "", "", "Download"},
    {"Do you have a moment?", "Rate Us", "We read each and every review", "Rate"},
    {"Why have all the fun", "Share", "Let your family & friends have fun too", "Share"},
    {"Lets be friends", "Like On Facebook", "Join us on Fb to connect", "Facebook"},
    {"Tweet #Corvane", "Follow On Twitter", "Stay updated for new games & features", "Twitter"},
    {"Videos are the best", "Suscribe On YouTube", "We have only 1 video till date :P", "YouTube"},
    {"We are listening", "Have a suggestion>", "Write to us, and we'll get it done", "Write"},
    {"Let us tell you a secret", "Happy To Have You", "Your are awesome and we hope\nyou have a wonderdul day.", ""},
}};
// Row 6, for example, is "FEEDBACK", as FEEDBACK is the seventh enum member.
const std::array<const char*, 8> kNames = {"APP",          "RATE",         "SHARE",    "FB_PAGE",
                                           "TWITTER_PAGE", "YOUTUBE_PAGE", "FEEDBACK", "HAPPINESS"};
}  // namespace

// at() throws std::out_of_range for a value past the last row.
const BannerTexts& bannerTexts(BannerType type) { return kTexts.at(size_t(type)); }

std::string bannerTypeName(BannerType type) {
    const size_t i = size_t(type);
    // A negative value becomes a huge size_t and takes the number branch too: -1 gives "-1".
    return i < kNames.size() ? kNames[i] : std::to_string(int(type));
}
