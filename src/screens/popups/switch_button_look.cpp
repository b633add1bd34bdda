#include "screens/popups/switch_button_look.h"

#include "engine/runtime.h"
#include "screens/ui/press_feedback.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "theme/night_tint.h"

void SwitchButtonLook::Update() {
    // While held, the press feedback owns the colours (it restores them on release).
    if (auto* press = getComponent<ui::PressFeedback>(); press && press->pressed()) return;
    shownOn_ = runtime().settings().getFloat(key, 1) >= 0.5f;
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (!sr) return;
    sr->sprite = ui::spriteOrNull(shownOn_ ? kFilledSprite : kOutlineSprite);
    const engine::Color captionColor = shownOn_ ? design::inkOn(accent) : accent;
    // The same colour by day and at night, so a night-mode toggle keeps the look.
    NightTint::set(gameObject(), accent, accent);
    if (engine::GameObject* text = gameObject().findChild("Text")) {
        NightTint::set(*text, captionColor, captionColor);
        if (auto* tr = text->getComponent<engine::TextRenderer>()) tr->bold = true;
    }
}
