// "Credits": who made the game, and where to find them.
#include <vector>

#include "analytics/clients/statistics_sharing.h"
#include "engine/runtime.h"
#include "motion/ambient/button_animator.h"
#include "scene/object_names.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/slide_in.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
engine::ScreenRegistration credits("Credits", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Credits");
    auto& thanks = ui::makeText(rt, "CreditsText",
                                "Tessaline\n\nDesign, code and sound\nCorvane\n\nThank you for playing!",
                                {0, 2.6f, 0}, design::kTextBody, ui::kInk);
    ui::slideInSideways(thanks, false, 2, 2.5f);
    const char* buttons[][2] = {{"Facebook", "Facebook"}, {"Twitter", "Twitter"}, {"Youtube", "YouTube"},
                                {"Collaborate", "Collaborate"}, {"PrivacyPolicy", "Privacy Policy"}};
    constexpr float kTop = 0.9f, kStep = 0.8f + design::kSpaceS;
    std::vector<engine::ObjectRef> links;
    for (int i = 0; i < 5; ++i)
        links.push_back(&ui::surfaceButton(ui::makeButton(rt, buttons[i][0], buttons[i][1], "ButtonWide",
                                                          {0, kTop - i * kStep, 0}, {3.4f, 0.8f})));
    // Under the privacy policy: the player's switch for sending statistics.
    const std::string share = StatisticsSharing::labelFor(StatisticsSharing::isOn(rt.settings()));
    auto& shareButton = ui::surfaceButton(
        ui::makeButton(rt, Name::BTN_SHARE_STATISTICS, share, "ButtonWide", {0, kTop - 5 * kStep, 0}, {4.6f, 0.8f}));
    if (auto* text = ui::caption(shareButton)) text->fontSize *= 0.85f;  // the longest caption of the column
    links.push_back(&shareButton);
    // The links appear one after another under it. Made after the buttons, so
    // their own entry steps (a link without a host dims itself) come first.
    rt.createObject("LinkReveal").addComponent<ButtonAnimator>()->buttonList = links;
    ui::nightModeForScreen(rt);
});
}  // namespace
