#include "screens/ui/link_button_state.h"

#include "scene/object_names.h"
#include "screens/ui/press_feedback.h"
#include "theme/links/link_target.h"

namespace ui {

void LinkButtonState::Start() {
    disabled_ = !link_target::buttonLeadsSomewhere(Name::dispatchName(gameObject().name));
    if (!disabled_) return;
    if (auto* press = getComponent<PressFeedback>()) press->setEnabled(false);
    mute();
}

void LinkButtonState::Update() {
    if (disabled_) mute();
}

void LinkButtonState::OnEnable() {
    if (disabled_) mute();
}

void LinkButtonState::mute() {
    muteTree(gameObject());
    for (engine::GameObject* go : alsoMuted)
        if (go) muteTree(*go);
}

void LinkButtonState::muteTree(engine::GameObject& go) {
    if (auto* sr = go.getComponent<engine::SpriteRenderer>()) mute(sr->color);
    if (auto* text = go.getComponent<engine::TextRenderer>()) mute(text->color);
    for (engine::GameObject* child : go.children()) muteTree(*child);
}

// A colour that differs from the one last set here was given again by its
// owner (night mode, a tint): that is the new full colour to fade.
void LinkButtonState::mute(engine::Color& color) {
    auto it = shown_.find(&color);
    if (it != shown_.end() && it->second == color) return;
    color.a *= kMutedAlpha;
    shown_[&color] = color;
}

}  // namespace ui
