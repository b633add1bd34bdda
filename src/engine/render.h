#pragma once
#include <string>

#include "engine/component.h"
#include "engine/sprite.h"

namespace engine {

// Draw order: by sortingOrder, then nearer the camera (smaller world z) on
// top, then later-created on top. Point queries use the same order.

class SpriteRenderer : public Component {
public:
    SpriteRef sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false;
    // Optional size override in world units (0 = the sprite's own size).
    Vec2 size{0, 0};

    Vec2 drawSize() const;  // local size before the transform's scale
};

enum class TextAlign { Left, Center, Right };

class TextRenderer : public Component {
public:
    std::string text;
    Color color = Color::black();
    float fontSize = 0.4f;  // line height in world units at scale 1
    TextAlign alignment = TextAlign::Center;
    bool bold = false;
    float maxWidth = 0;  // wrap width in world units; 0 = no wrapping
    int sortingOrder = 10;

    // Texts are never drawn with a line height below this many pixels, however
    // small the window: the floor applies to the unscaled size, so a text
    // scaled in or out (a pop-in) still shrinks with its scale.
    static constexpr float kMinReadablePixels = 13;
    // Line height in pixels for this text at a transform scale and pixels per unit.
    int pixelSize(float scale, float pixelsPerUnit) const;
};

}  // namespace engine
