/*
 * Converts pixels to world units each time, so the sprite keeps its pixel size when the window's
 * scale changes.
 */
#include "screens/main_menu/pixel_rect_sprite.h"

#include "engine/runtime.h"

void PixelRectSprite::sync() {
    auto* sr = getComponent<engine::SpriteRenderer>();
    if (!sr) return;
    engine::Vec2 px = transform().rectSize;
    bool visible = px.x > 0 && px.y > 0;
    sr->setEnabled(visible);
    if (visible) sr->size = px * (1.f / runtime().camera().pixelsPerUnit());
}
