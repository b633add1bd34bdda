// "SpindraDemo": until the disc demo is built, a page that says so; the back
// key returns to the main menu.
#include "engine/runtime.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"

namespace {
engine::ScreenRegistration demo("SpindraDemo", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Spindra");
    ui::makeText(rt, "Coming", "The disc puzzle is on its way.", {0, 0, 0}, design::kTextBody, ui::kInk);
    ui::nightModeForScreen(rt);
});
}  // namespace
