#pragma once
#include "corvane/extensions/bounds.h"
#include "engine/object.h"

namespace Corvane::Extensions {

// World-space boxes of an object and its drawn descendants.
class BoundExtensions {
public:
    // A zero-size box at g's position grown over every sprite of g and its
    // descendants; a sprite on an object with a rectangle size counts as that
    // rectangle centred at g's position.
    static Bounds GetMaxBounds(engine::GameObject& g);
    // The same box measured with g unrotated at the origin, its centre then
    // made relative to g's position; g's transform is restored.
    static Bounds GetMaxBoundsUpdated(engine::GameObject& g);
    // Width and height of g's sprite box, else of its collider box, else (0, 0).
    static engine::Vec2 GetObjectSize(engine::GameObject& g);

    // The box a sprite covers in the world (rotation ignored).
    static Bounds rendererBounds(const engine::GameObject& g);
};

}  // namespace Corvane::Extensions
