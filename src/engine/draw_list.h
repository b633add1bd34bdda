#pragma once
#include <vector>

#include "engine/render.h"

namespace engine {

class Runtime;

// One thing to draw: a sprite or a text, with its world placement. `size` is
// the local size in world units (before `scale`); a negative scale mirrors.
struct DrawItem {
    const SpriteRenderer* sprite = nullptr;  // exactly one of sprite / text is set
    const TextRenderer* text = nullptr;
    Vec3 position;     // world
    float rotationZ;   // world degrees, counter-clockwise
    Vec2 scale;        // world scale x, y
    Vec2 size;         // sprite: drawn size; text: (maxWidth, fontSize)
    Color color;
    int sortingOrder;
    bool flipX = false;

    // Size on screen in world units (absolute values).
    Vec2 worldSize() const;
};

// Every visible sprite and text of the runtime (active objects, enabled
// renderers, a sprite set, a text not empty), back to front: by sortingOrder,
// then the larger world z first (smaller z is nearer the camera and drawn on
// top), then in creation order, so later-created objects are on top.
std::vector<DrawItem> collectDrawList(const Runtime& rt);

}  // namespace engine
