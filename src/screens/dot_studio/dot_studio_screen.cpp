// "DotStudio": until the studio's chooser is built, a page that says so; the
// back key leaves it to the board it came from, or to the main menu.
#include "engine/runtime.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"

namespace {
engine::ScreenRegistration studio("DotStudio", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Dot Studio");
    ui::makeText(rt, "Coming", "Dot styles are on their way.", {0, 0, 0}, design::kTextBody, ui::kInk);
    ui::nightModeForScreen(rt);
});
}  // namespace
