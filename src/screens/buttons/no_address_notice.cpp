/*
 * Shows a short toast naming the kind of address a button lacks, by way of the button's link and a
 * table of kinds.
 */
#include "screens/buttons/no_address_notice.h"

#include <cstring>

#include "screens/ui/toast.h"
#include "theme/links/link_target.h"
#include "theme/links/links.h"

namespace no_address_notice {

namespace {

constexpr float kShownSeconds = 2;

// Links are compared by key, not by object, so a copy of a link still finds its kind. The result
// points to a string literal and needs no freeing.
const char* kindOf(const Constants::Link& link) {
    const struct {
        const Constants::Link* link;
        const char* kind;
    } kinds[] = {{&Constants::STORE_URL_LINK, "store"},        {&links::SPINDRA_STORE, "store"},
                 {&Constants::SUPPORT_EMAIL_LINK, "mail"},     {&links::COLLABORATE, "mail"},
                 {&Constants::FACEBOOK_PAGE_LINK, "Facebook"}, {&Constants::TWITTER_PAGE_LINK, "Twitter"},
                 {&Constants::YOUTUBE_PAGE_LINK, "YouTube"},   {&Constants::LINKEDIN_PAGE_LINK, "LinkedIn"}};
    for (const auto& k : kinds)
        if (std::strcmp(k.link->key, link.key) == 0) return k.kind;
    return "web";  // the developer page, more games, the privacy policy
}

}  // namespace

// The support mail link, for example, gives "No mail address in this build".
std::string line(const Constants::Link& link) { return std::string("No ") + kindOf(link) + " address in this build"; }

// A button without a link shows nothing. Whether the address is really missing is not checked
// here, so the caller must decide that first.
void showForButton(engine::Runtime& rt, const std::string& dispatchName) {
    if (const Constants::Link* link = link_target::linkOfButton(dispatchName))
        ui::showToast(rt, line(*link), kShownSeconds);
}

}  // namespace no_address_notice
