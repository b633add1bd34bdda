// "DotInfinitySelection": the way into the endless mode.
#include "engine/runtime.h"
#include "progress/endless/endless_best.h"
#include "scene/object_names.h"
#include "screens/focus/focus_first.h"
#include "screens/ui/blinking_prompt.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "theme/constants.h"
#include "theme/design.h"

namespace {
// Builds the screen from top to bottom with fixed positions; the captions are worked out here,
// once per build.
engine::ScreenRegistration selection("DotInfinitySelection", [](engine::Runtime& rt) {
    ui::screenBackground(rt);
    ui::topBar(rt, "Dot Infinity");
    ui::makeText(rt, "About", "Random levels from every world,\none after another.", {0, 1.8f, 0}, design::kTextBody,
                 ui::kInk);
    // The challenge blinks, like a prompt to start.
    ui::blinkingPrompt(rt, "Challenge", "How far can you go?", {0, 0.75f, 0}, design::kTextBody);
    // How far the player got before.
    auto& best = ui::makeText(rt, "EndlessBest", endless_best::caption(rt.settings()), {0, -0.05f, 0},
                              design::kTextHeading, ui::kInk);
    // The renderer is used without a null check, so this relies on makeText putting a TextRenderer
    // on the object it returns.
    best.getComponent<engine::TextRenderer>()->bold = true;
    ui::filledButton(ui::makeButton(rt, Name::DOT_INFINITY, "Play", "ButtonWide", {0, -1.2f, 0}, design::kWideButton),
                     Constants::dotColor[size_t(design::kEndlessWorld)])
        .addComponent<FocusFirst>();
    // Positions are button centres, so one button height plus kSpaceM below "Play" leaves a gap of
    // exactly kSpaceM between the two.
    ui::surfaceButton(ui::makeButton(rt, Name::PFB_DOT_INFINITY_FEEDBACK, "Feedback", "ButtonWide",
                                     {0, -1.2f - design::kWideButton.y - design::kSpaceM, 0}, design::kWideButton));
    // Called last, once the texts and buttons above exist, as on the credits and studio screens.
    ui::nightModeForScreen(rt);
});
}  // namespace
