// The endless mode's feedback popup.
#include "engine/runtime.h"
#include "progress/endless/endless_best.h"
#include "scene/object_names.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "screens/popups/popup_frame.h"

namespace {
engine::TemplateRegistration feedback(Name::PFB_DOT_INFINITY_FEEDBACK, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Tell us what you think", {5.0f, 4.2f});
    // The longest popup title: a notch below the heading size keeps it on one line.
    card.findChild("Title")->getComponent<engine::TextRenderer>()->fontSize = 0.4f;
    // The player's best streak, above the way to write.
    ui::makeText(root.runtime(), "EndlessBestStreak", "Your best streak: " + std::to_string(endless_best::best(root.runtime().settings())),
                 {0, 0.9f, -0.01f},
                 design::kTextBody, ui::kInk, &card, ui::kPopupLayer + 3);
    // The buttons sit a little lower on the taller card, under the streak.
    for (engine::GameObject* b : {&popups::cardButton(card, Name::BTN_FEEDBACK, "Write to us", 0, 2),
                                  &popups::cardButton(card, "KillParent", "Close", 1, 2)})
        b->transform().localPosition.y -= 0.3f;
});
}  // namespace
