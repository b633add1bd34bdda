/*
 * Measures objects in world units by walking the child tree and growing one box over the sprites
 * found. rendererBounds supplies the box of a single sprite, and two recursive helpers merge such
 * boxes for the whole tree. GetMaxBoundsUpdated moves the object while it measures and puts its
 * rotation and position back before returning.
 */
#include "corvane/extensions/bound_extensions.h"

#include <cmath>

#include "engine/collider.h"
#include "engine/render.h"

namespace Corvane::Extensions {

Bounds BoundExtensions::rendererBounds(const engine::GameObject& g) {
    const auto* r = g.getComponent<engine::SpriteRenderer>();
    engine::Vec2 local = r ? r->drawSize() : engine::Vec2{};
    engine::Vec3 s = g.transform().lossyScale();
    // A mirrored object has a negative scale, and the absolute value keeps the size positive, as
    // min and max of the box need.
    return {g.transform().position(), {std::fabs(local.x * s.x), std::fabs(local.y * s.y), 0}};
}

namespace {
void growOver(engine::GameObject& g, engine::GameObject& node, Bounds& box) {
    if (node.getComponent<engine::SpriteRenderer>()) {
        engine::Vec2 rect = node.transform().rectSize;
        // The rectangle size is used as it is, without the object's scale; only a rectangle of (0,
        // 0) falls back to the scaled sprite box.
        if (rect.x != 0 || rect.y != 0)
            box.encapsulate({g.transform().position(), {rect.x, rect.y, 0}});
        else
            box.encapsulate(BoundExtensions::rendererBounds(node));
    }
    for (engine::GameObject* c : node.children()) growOver(g, *c, box);
}

// Unlike growOver, this ignores rectangle sizes and leaves each sprite's box at the sprite's own
// position.
void growOverRenderers(engine::GameObject& node, Bounds& box) {
    if (node.getComponent<engine::SpriteRenderer>()) box.encapsulate(BoundExtensions::rendererBounds(node));
    for (engine::GameObject* c : node.children()) growOverRenderers(*c, box);
}
}  // namespace

Bounds BoundExtensions::GetMaxBounds(engine::GameObject& g) {
    // The box starts as a point, so the result contains g's position even when no sprite is drawn
    // there.
    Bounds box{g.transform().position(), {}};
    growOver(g, g, box);
    return box;
}

Bounds BoundExtensions::GetMaxBoundsUpdated(engine::GameObject& g) {
    engine::Transform& t = g.transform();
    engine::Vec3 position = t.position();
    float rotation = t.rotationZ();
    t.setRotationZ(0);
    t.setPosition({0, 0, 0});
    Bounds box{{0, 0, 0}, {}};
    growOverRenderers(g, box);
    box.center = box.center - position;
    t.setRotationZ(rotation);
    t.setPosition(position);
    return box;
}

engine::Vec2 BoundExtensions::GetObjectSize(engine::GameObject& g) {
    if (g.getComponent<engine::SpriteRenderer>()) {
        Bounds b = rendererBounds(g);
        return {b.size.x, b.size.y};
    }
    engine::Vec3 s = g.transform().lossyScale();
    if (auto* box = g.getComponent<engine::BoxCollider2D>())
        return {std::fabs(box->size.x * s.x), std::fabs(box->size.y * s.y)};
    // Each axis takes its own scale: radius 1 under scale (2, 3) gives 4 by 6.
    if (auto* circle = g.getComponent<engine::CircleCollider2D>())
        return {std::fabs(2 * circle->radius * s.x), std::fabs(2 * circle->radius * s.y)};
    return {0, 0};
}

}  // namespace Corvane::Extensions
