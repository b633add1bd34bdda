#pragma once
#include <string>

#include "theme/constants.h"

// Outgoing links that the shared constants do not hold. Like those, each is a
// setting of the settings store whose default is the built-in value.
namespace links {

inline constexpr Constants::Link MORE_GAMES{"Link.MoreGames", "http://"};
inline constexpr Constants::Link SHARE{"Link.ShareUrl", "https://tessaline.app"};
// Where the collaboration card's "Write to us" goes; unset until configured.
inline constexpr Constants::Link COLLABORATE{"Link.Collaborate", ""};
// The store page of the disc game the demo promotes ("OpenSpindra").
inline constexpr Constants::Link SPINDRA_STORE{"Link.SpindraStore", "http://"};

// The feedback link is the support address (empty when none is configured).
inline std::string feedback() { return Constants::SUPPORT_EMAIL(); }

}  // namespace links
