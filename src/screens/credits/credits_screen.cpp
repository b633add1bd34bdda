// "Credits": who made the game, and where to find them.
#include "engine/runtime.h"
#include "screens/buttons/name.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
engine::ScreenRegistration credits("Credits", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Credits");
    ui::makeText(rt, "CreditsText", "Tessaline\n\nDesign, code and sound\nCorvane\n\nThank you for playing!",
                 {0, 2.3f, 0}, design::kTextBody, ui::kInk);
    const char* buttons[][2] = {{"Facebook", "Facebook"}, {"Twitter", "Twitter"}, {"Youtube", "YouTube"},
                                {"Collaborate", "Collaborate"}, {"PrivacyPolicy", "Privacy Policy"}};
    for (int i = 0; i < 5; ++i)
        ui::surfaceButton(ui::makeButton(rt, buttons[i][0], buttons[i][1], "ButtonWide",
                                         {0, 0.3f - i * (0.8f + design::kSpaceM), 0}, {3.4f, 0.8f}));
    ui::nightModeForScreen(rt);
});
}  // namespace
