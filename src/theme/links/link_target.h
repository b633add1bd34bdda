#pragma once
#include <string>

#include "theme/constants.h"

// Which outgoing link a button opens, and whether that link leads anywhere.
// An address without a host (the bare scheme the built-in values hold, or an
// empty setting) is never handed to the link opener; the buttons and banner
// kinds that would open it are offered disabled or not at all. Drawing the
// disabled look is left to ui::LinkButtonState.
namespace link_target {

// True when the address names a place: a host after "scheme://", or a mail
// domain after the '@' of "mailto:user@domain" or a bare "user@domain".
bool hasHost(const std::string& address);

// The address as the link opener takes it: a bare mail address gets "mailto:".
std::string openable(const std::string& address);

// Whether the link's current setting (or built-in value) has a host.
bool isUsable(const Constants::Link& link);

// The link a button of this dispatch name leads to (null for every button
// that opens none). "OpenRatePopup" counts as the store link: the prompt it
// opens has nothing else to offer.
const Constants::Link* linkOfButton(const std::string& dispatchName);

// False only for a link button whose link has no host (the privacy button
// always leads somewhere: to the address, or else to the in-game page).
bool buttonLeadsSomewhere(const std::string& dispatchName);

// Whether a rating can be given: the store link has a host. Without one no
// prompt asks for a rating, since its "Rate" could only be shown disabled.
bool ratingLeadsSomewhere();

}  // namespace link_target
