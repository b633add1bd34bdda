#pragma once
#include <string>

#include "engine/runtime.h"
#include "theme/design.h"

// Small building blocks shared by the screen builders: buttons, texts and
// panels laid out in world units. Sprites are looked up by name and may be
// missing (the object then draws nothing but still takes taps).
namespace ui {

// Base draw order of interface parts. Popups add kPopupLayer so they sit
// above (and take taps before) everything on the screen below them.
constexpr int kScreenLayer = 0;
constexpr int kPopupLayer = 100;

// An object tagged "Button" named `name`, with a tintable SpriteRenderer of
// `spriteName` at `size`, a matching BoxCollider2D, a press feedback and, when
// `label` is not empty, a child "Text" carrying the caption.
engine::GameObject& makeButton(engine::Runtime& rt, const std::string& name, const std::string& label,
                               const std::string& spriteName, engine::Vec3 position, engine::Vec2 size,
                               engine::GameObject* parent = nullptr, int sortingOrder = kScreenLayer + 1);

// Makes an existing object (a button template's root) such a button.
engine::GameObject& dressButton(engine::GameObject& go, const std::string& label, const std::string& spriteName,
                                engine::Vec2 size, int sortingOrder = kScreenLayer + 1);

// Gives a captioned button the standard look of the palette: a light
// neutral fill with ink caption by day, a grey fill with white caption at
// night; or, with `fill`, that fixed colour and the caption that reads on it.
engine::GameObject& surfaceButton(engine::GameObject& button);
engine::GameObject& filledButton(engine::GameObject& button, engine::Color fill);

// A text object; `name` lets other components find it.
engine::GameObject& makeText(engine::Runtime& rt, const std::string& name, const std::string& text,
                             engine::Vec3 position, float fontSize, engine::Color color,
                             engine::GameObject* parent = nullptr, int sortingOrder = kScreenLayer + 2);

// A plain sprite (panel, bar, backdrop) stretched to `size`.
engine::GameObject& makePanel(engine::Runtime& rt, const std::string& name, const std::string& spriteName,
                              engine::Vec3 position, engine::Vec2 size, engine::Color color,
                              engine::GameObject* parent = nullptr, int sortingOrder = kScreenLayer);

// Looks a sprite up by name; null when the art has none of that name.
engine::SpriteRef spriteOrNull(const std::string& name);

// First object named `name` below `root` (depth first), or null.
engine::GameObject* findDescendant(const engine::GameObject& root, const std::string& name);

// The caption child of a button made by makeButton (null when it has none).
engine::TextRenderer* caption(engine::GameObject& button);

// Interface colours used by the screens: the design palette's.
constexpr engine::Color kInk = design::kInk;
constexpr engine::Color kPaper = design::kInkOnDark;
constexpr engine::Color kAccent{40 / 255.f, 171 / 255.f, 227 / 255.f, 1};  // the journey's world colour
constexpr engine::Color kMuted{0.58f, 0.6f, 0.64f, 1};
// Height of a screen's top bar.
constexpr float kBarHeight = 1.0f;

}  // namespace ui
