/*
 * Decides from the text of an address alone whether it names a place, without any network access.
 * A button name is mapped to its link, the link's current setting is read, and hasHost judges the
 * result. Since the setting is read on each call, a changed link takes effect at the next
 * question.
 */
#include "theme/links/link_target.h"

#include <cctype>

#include "scene/object_names.h"
#include "theme/links/links.h"

namespace link_target {

namespace {

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A host or mail domain: at least one letter or digit, no blanks.
bool isPlace(const std::string& s) {
    // Punctuation alone is no place: "." or "-" leaves this false, and so does an empty string.
    bool any = false;
    for (char c : s) {
        if (std::isspace(static_cast<unsigned char>(c))) return false;
        any = any || isNameChar(c);
    }
    return any;
}

bool isMailAddress(const std::string& s) {
    auto at = s.find('@');
    return at != std::string::npos && at > 0 && isPlace(s.substr(0, at)) && isPlace(s.substr(at + 1));
}

}  // namespace

bool hasHost(const std::string& address) {
    auto scheme = address.find("://");
    if (scheme != std::string::npos) {
        std::string authority = address.substr(scheme + 3);
        authority = authority.substr(0, authority.find_first_of("/?#"));
        // The user part goes before the port, because it may hold a colon itself: "u:p@h1" cut at
        // its first colon would leave "u".
        if (auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
        if (auto colon = authority.find(':'); colon != std::string::npos) authority.erase(colon);
        return isPlace(authority);
    }
    static const std::string mailto = "mailto:";
    if (address.rfind(mailto, 0) == 0) return isMailAddress(address.substr(mailto.size()));
    return isMailAddress(address);
}

std::string openable(const std::string& address) {
    if (address.find("://") == std::string::npos && address.rfind("mailto:", 0) != 0 && isMailAddress(address))
        return "mailto:" + address;
    return address;
}

bool isUsable(const Constants::Link& link) { return hasHost(Constants::readLink(link)); }

const Constants::Link* linkOfButton(const std::string& name) {
    if (name == Name::MORE_GAME_PLAYABLE) return &links::MORE_GAMES;
    if (name == Name::BTN_MORE_GAMES) return &Constants::DEVELOPER_PAGE_LINK;
    if (name == Name::BTN_FACEBOOK) return &Constants::FACEBOOK_PAGE_LINK;
    if (name == Name::BTN_TWITTER) return &Constants::TWITTER_PAGE_LINK;
    if (name == Name::BTN_YOUTUBE) return &Constants::YOUTUBE_PAGE_LINK;
    if (name == Name::BTN_LINKEDIN) return &Constants::LINKEDIN_PAGE_LINK;
    if (name == Name::BTN_RATE || name == Name::BTN_OPEN_RATE_POPUP) return &Constants::STORE_URL_LINK;
    if (name == Name::BTN_FEEDBACK) return &Constants::SUPPORT_EMAIL_LINK;
    if (name == Name::BTN_PRIVACY_POLICY) return &Constants::PRIVACY_POLICY_URL_LINK;
    if (name == Name::BTN_COLLABORATE_CONTACT) return &links::COLLABORATE;
    if (name == Name::BTN_OPEN_SPINDRA) return &links::SPINDRA_STORE;
    return nullptr;
}

bool buttonLeadsSomewhere(const std::string& dispatchName) {
    // Without an address the privacy button opens the game's own page.
    if (dispatchName == Name::BTN_PRIVACY_POLICY) return true;
    const Constants::Link* link = linkOfButton(dispatchName);
    // A null link means the button opens no address, so it counts as leading somewhere and stays
    // enabled.
    return !link || isUsable(*link);
}

bool ratingLeadsSomewhere() { return isUsable(Constants::STORE_URL_LINK); }

}  // namespace link_target
