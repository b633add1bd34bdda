// "HowToPlay": the rules on one page, and the way into the interactive
// tutorial.
#include <string>

#include "engine/runtime.h"
#include "scene/object_names.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/slide_in.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
engine::ScreenRegistration howToPlay("HowToPlay", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "How To Play");
    // One rule a paragraph, sliding in from alternate sides one after another.
    const char* rules[] = {
        "Start on the first dot and draw one\npath through every open cell.",
        "Move up, down, left or right,\nnever diagonally.",
        "Squares are blocked, and the path\nmay not cross itself.",
        "Tap a dot of your path to cut it\nback to that dot.",
    };
    const float line = design::kTextBody;
    for (int i = 0; i < 4; ++i) {
        auto& rule = ui::makeText(rt, i == 0 ? "Rules" : "Rules" + std::to_string(i + 1), rules[i],
                                  {0, 2.55f - 3 * line * float(i), 0}, design::kTextBody, ui::kInk);
        ui::slideInSideways(rule, i % 2 == 0, 2.4f, 2.5f, 0.07f * float(i));
    }
    ui::filledButton(ui::makeButton(rt, Name::BTN_LOAD_TUTORIAL, "Try it", "ButtonWide", {0, -2.6f, 0}, design::kWideButton),
                     Constants::dotColor[size_t(design::kTutorialWorld)]);
    ui::nightModeForScreen(rt);
});
}  // namespace
