// "HowToPlay": the rules on one page, and the way into the interactive
// tutorial.
#include "engine/runtime.h"
#include "screens/buttons/name.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
engine::ScreenRegistration howToPlay("HowToPlay", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "How To Play");
    ui::makeText(rt, "Rules",
                 "Start on the first dot and draw one\npath through every open cell.\n\n"
                 "Move up, down, left or right,\nnever diagonally.\n\n"
                 "Squares are blocked, and the path\nmay not cross itself.\n\n"
                 "Tap a dot of your path to cut it\nback to that dot.",
                 {0, 1.2f, 0}, design::kTextBody, ui::kInk);
    ui::filledButton(ui::makeButton(rt, Name::BTN_LOAD_TUTORIAL, "Try it", "ButtonWide", {0, -2.6f, 0}, design::kWideButton),
                     Constants::dotColor[size_t(design::kTutorialWorld)]);
    ui::nightModeForScreen(rt);
});
}  // namespace
