/*
 * Builds the sprites, texts, panels and buttons that screens are put together from. makeButton
 * creates and places an object, then hands it to dressButton, which adds the sprite, collider,
 * press feedback and caption; an object that already exists can go to dressButton directly. A
 * caption is tied to its button by the child name "Text": the functions that restyle or fetch it
 * search for that name, so they belong after the button is dressed.
 */
#include "screens/ui/ui_kit.h"

#include <algorithm>

#include "scene/object_names.h"
#include "scene/tags.h"
#include "screens/ui/link_button_state.h"
#include "screens/ui/press_feedback.h"
#include "theme/links/link_target.h"
#include "theme/night_tint.h"

namespace ui {

engine::SpriteRef spriteOrNull(const std::string& name) {
    return name.empty() ? nullptr : engine::SpriteLibrary::find(name);
}

engine::GameObject& makeButton(engine::Runtime& rt, const std::string& name, const std::string& label,
                               const std::string& spriteName, engine::Vec3 position, engine::Vec2 size,
                               engine::GameObject* parent, int sortingOrder) {
    engine::GameObject& go = rt.createObject(name, parent);
    go.transform().localPosition = position;
    return dressButton(go, label, spriteName, size, sortingOrder);
}

// The object needs its final name before this call, since the link lookup below reads it.
// Components are added without looking for existing ones, so dress an object once.
engine::GameObject& dressButton(engine::GameObject& go, const std::string& label, const std::string& spriteName,
                                engine::Vec2 size, int sortingOrder) {
    go.tag = Tags::BUTTON;
    go.transform().rectSize = size;
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = spriteOrNull(spriteName);
    sr->size = size;
    sr->sortingOrder = sortingOrder;
    auto* box = go.addComponent<engine::BoxCollider2D>();
    box->size = size;
    go.addComponent<PressFeedback>();
    // Start of this component looks for the PressFeedback added above and switches it off when the
    // link leads nowhere.
    if (link_target::linkOfButton(Name::dispatchName(go.name))) go.addComponent<LinkButtonState>();
    if (!label.empty()) {
        // The font is capped at 42% of the button's height, so a button 0.5 high gets at most
        // 0.21. The higher sorting order draws the caption over the button's sprite.
        makeText(go.runtime(), "Text", label, {0, 0, -0.01f}, std::min(design::kTextButton, size.y * 0.42f), kInk,
                 &go, sortingOrder + 1);
    }
    return go;
}

engine::GameObject& surfaceButton(engine::GameObject& button) {
    NightTint::set(button, design::kSurface, design::kSurfaceNight);
    if (engine::GameObject* text = button.findChild("Text")) NightTint::set(*text, design::kInk, design::kInkOnDark);
    return button;
}

// The fill is written once, with no night colour beside it as in surfaceButton, and the caption's
// ink is chosen from that fill. A missing sprite or caption is skipped.
engine::GameObject& filledButton(engine::GameObject& button, engine::Color fill) {
    if (auto* sr = button.getComponent<engine::SpriteRenderer>()) sr->color = fill;
    if (engine::TextRenderer* text = caption(button)) {
        text->color = design::inkOn(fill);
        text->bold = true;
    }
    return button;
}

engine::GameObject& makeText(engine::Runtime& rt, const std::string& name, const std::string& text,
                             engine::Vec3 position, float fontSize, engine::Color color,
                             engine::GameObject* parent, int sortingOrder) {
    engine::GameObject& go = rt.createObject(name, parent);
    go.transform().localPosition = position;
    auto* tr = go.addComponent<engine::TextRenderer>();
    tr->text = text;
    tr->fontSize = fontSize;
    tr->color = color;
    tr->sortingOrder = sortingOrder;
    return go;
}

engine::GameObject& makePanel(engine::Runtime& rt, const std::string& name, const std::string& spriteName,
                              engine::Vec3 position, engine::Vec2 size, engine::Color color,
                              engine::GameObject* parent, int sortingOrder) {
    engine::GameObject& go = rt.createObject(name, parent);
    go.transform().localPosition = position;
    go.transform().rectSize = size;
    auto* sr = go.addComponent<engine::SpriteRenderer>();
    sr->sprite = spriteOrNull(spriteName);
    sr->size = size;
    sr->color = color;
    sr->sortingOrder = sortingOrder;
    return go;
}

// A child's whole subtree is searched before its next sibling, so a match deep under the first
// child wins over a direct second child. The root's own name is not tested.
engine::GameObject* findDescendant(const engine::GameObject& root, const std::string& name) {
    for (engine::GameObject* child : root.children()) {
        if (child->name == name) return child;
        if (engine::GameObject* found = findDescendant(*child, name)) return found;
    }
    return nullptr;
}

engine::TextRenderer* caption(engine::GameObject& button) {
    engine::GameObject* t = button.findChild("Text");
    return t ? t->getComponent<engine::TextRenderer>() : nullptr;
}

}  // namespace ui
