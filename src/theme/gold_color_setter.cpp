/*
 * Colours the sprite gold at start; without a sprite nothing happens.
 */
#include "theme/gold_color_setter.h"

#include "engine/render.h"

void GoldColorSetter::Start() {
    if (auto* sr = getComponent<engine::SpriteRenderer>()) sr->color = GOLD;
}
