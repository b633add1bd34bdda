#pragma once
#include <string>

#include "engine/component.h"

// What a tapped button does, decided by the button's name (copies made from
// templates dispatch on the name without "(Clone)"). Also the actions that
// leave the game: share, store page, social pages, feedback.
class ButtonActions : public engine::Component {
public:
    std::string lastLoadedLevelName;  // carried, not used

    static void performButtonAction(engine::GameObject& go);

    static void openShare();
    static void openSocialChannel(const std::string& socialChannel);
    static void openFeedback();
    static void openRate();
    static void openAppRate(const std::string& appPackageName);
    static void toggleFlux();

    static inline const std::string SHARE_SUBJECT = "Checkout Tessaline. I'm hooked.";
    static inline const std::string SHARE_TITLE = "Share Via";

    // "VolumeOff" while both switches are off, else "VolumeOn".
    static std::string volumeSpriteName();
    static void showVolumeSprite(engine::GameObject& go);
};
