#pragma once
#include <array>
#include <string>

#include "engine/math.h"
#include "engine/sprite.h"
#include "theme/color_name.h"

// Shared constants: the world colour table, the dot studio palette, the world
// names and the outgoing links.
class Constants {
public:
    static constexpr engine::Color defaultColor{1, 0, 0, 1};

    // World colours, channels 0..1; index = world number from 0.
    static const std::array<engine::Color, 12> dotColor;
    // Studio palette, channels on a 0..255 scale (alpha 255). Entry 2 holds 299
    // in each channel, so after the division by 255 it exceeds 1.
    static const std::array<engine::Color, 64> dotStudioColor;
    static const std::array<std::string, 10> worldName;

    // Outgoing links. Each is a setting of the settings store (key below) whose
    // default is the address game_config.json's "links" gives, else the
    // built-in value; with no runtime the default is returned.
    static std::string FACEBOOK_PAGE();
    static std::string TWITTER_PAGE();
    static std::string YOUTUBE_PAGE();
    static std::string DEVELOPER_PAGE();
    static std::string LINKEDIN_PAGE();
    static std::string SUPPORT_EMAIL();
    static std::string STORE_URL();
    static std::string PRIVACY_POLICY_URL();
    static std::string SPINDRA_URL();

    struct Link {
        const char* key;
        const char* builtIn;
    };
    static constexpr Link FACEBOOK_PAGE_LINK{"Link.FacebookPage", "http://"};
    static constexpr Link TWITTER_PAGE_LINK{"Link.TwitterPage", "https://"};
    static constexpr Link YOUTUBE_PAGE_LINK{"Link.YoutubePage", "https://"};
    static constexpr Link DEVELOPER_PAGE_LINK{"Link.DeveloperPage", "http://"};
    static constexpr Link LINKEDIN_PAGE_LINK{"Link.LinkedInPage", "https://"};
    static constexpr Link SUPPORT_EMAIL_LINK{"Link.SupportEmail", ""};
    static constexpr Link STORE_URL_LINK{"Link.StoreUrl", "http://"};
    static constexpr Link PRIVACY_POLICY_URL_LINK{"Link.PrivacyPolicyUrl", "http://"};
    static constexpr Link SPINDRA_URL_LINK{"Link.SpindraUrl", "http://"};
    static std::string readLink(const Link& link);

    // The dot-shape sprite of a studio index: "DotShape_0" + index below 10,
    // else "DotShape_" + index (3 -> DotShape_03, 12 -> DotShape_12).
    static std::string spriteNameOfIndex(int index);
    static engine::SpriteRef getSpriteOfIndex(int index);
    // dotStudioColor[index] over 255, alpha 1.
    static engine::Color getSotStudioColor(int index);
    // dotColor[colorName]; opaque black for a value outside Color1 ... Color12.
    static engine::Color getColorFor(ColorName colorName);
};
