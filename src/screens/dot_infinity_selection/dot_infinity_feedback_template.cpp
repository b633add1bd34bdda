// The endless mode's feedback popup.
#include "engine/runtime.h"
#include "screens/buttons/name.h"
#include "screens/popups/popup_frame.h"

namespace {
engine::TemplateRegistration feedback(Name::PFB_DOT_INFINITY_FEEDBACK, [](engine::GameObject& root) {
    auto& card = popups::frame(root, "Tell us what you think", {4.8f, 3.9f});
    popups::cardButton(card, Name::BTN_FEEDBACK, "Write to us", 0, 2);
    popups::cardButton(card, "KillParent", "Close", 1, 2);
});
}  // namespace
