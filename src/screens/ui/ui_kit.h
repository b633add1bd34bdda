#pragma once
#include <string>

#include "engine/runtime.h"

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

// Interface colours used by the screens.
constexpr engine::Color kInk{0.22f, 0.24f, 0.28f, 1};
constexpr engine::Color kPaper{1, 1, 1, 1};
constexpr engine::Color kAccent{0.16f, 0.6f, 0.86f, 1};
constexpr engine::Color kMuted{0.62f, 0.62f, 0.62f, 1};

}  // namespace ui
