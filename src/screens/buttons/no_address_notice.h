#pragma once
#include <string>

#include "engine/runtime.h"
#include "theme/constants.h"

// What a tap on a muted link button says: one short line on screen that this
// build has no address for the link (the button itself stays faint and
// silent). Which buttons are muted is link_target's; the line is a toast.
namespace no_address_notice {

// "No store address in this build", naming the kind of address the link is.
std::string line(const Constants::Link& link);

// Shows the line for the link a button of this dispatch name opens; nothing
// for a button that opens no link.
void showForButton(engine::Runtime& rt, const std::string& dispatchName);

}  // namespace no_address_notice
