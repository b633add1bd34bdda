#include "engine/render.h"

namespace engine {

Vec2 SpriteRenderer::drawSize() const {
    if (size.x > 0 && size.y > 0) return size;
    return sprite ? sprite->size : Vec2{0, 0};
}

}  // namespace engine
