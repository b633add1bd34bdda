// The endless mode's feedback popup.
#include "engine/runtime.h"
#include "scene/object_names.h"
#include "screens/popups/popup_frame.h"

namespace {
engine::TemplateRegistration feedback(Name::PFB_DOT_INFINITY_FEEDBACK, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Tell us what you think", {5.0f, 3.6f});
    // The longest popup title: a notch below the heading size keeps it on one line.
    card.findChild("Title")->getComponent<engine::TextRenderer>()->fontSize = 0.4f;
    popups::cardButton(card, Name::BTN_FEEDBACK, "Write to us", 0, 2);
    popups::cardButton(card, "KillParent", "Close", 1, 2);
});
}  // namespace
