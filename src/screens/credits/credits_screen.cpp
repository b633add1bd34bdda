// "Credits": who made the game, and where to find them.
#include <vector>

#include "engine/runtime.h"
#include "screens/buttons/name.h"
#include "motion/ambient/button_animator.h"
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
                                {0, 2.3f, 0}, design::kTextBody, ui::kInk);
    ui::slideInSideways(thanks, false, 2, 2.5f);
    const char* buttons[][2] = {{"Facebook", "Facebook"}, {"Twitter", "Twitter"}, {"Youtube", "YouTube"},
                                {"Collaborate", "Collaborate"}, {"PrivacyPolicy", "Privacy Policy"}};
    std::vector<engine::ObjectRef> links;
    for (int i = 0; i < 5; ++i)
        links.push_back(&ui::surfaceButton(ui::makeButton(rt, buttons[i][0], buttons[i][1], "ButtonWide",
                                                          {0, 0.3f - i * (0.8f + design::kSpaceM), 0}, {3.4f, 0.8f})));
    // The links appear one after another under it. Made after the buttons, so
    // their own entry steps (a link without a host dims itself) come first.
    rt.createObject("LinkReveal").addComponent<ButtonAnimator>()->buttonList = links;
    ui::nightModeForScreen(rt);
});
}  // namespace
