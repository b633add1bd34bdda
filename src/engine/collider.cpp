#include "engine/collider.h"

#include <cmath>

namespace engine {

bool Collider2D::containsWorld(Vec3 worldPoint) const {
    // A collider shrunk to nothing (an item popping in from scale 0) covers
    // no point; inverting its transform would map every point into it.
    Vec3 s = transform().lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    Vec3 local = transform().inverseTransformPoint({worldPoint.x, worldPoint.y, transform().position().z});
    return containsLocal(Vec2{local.x, local.y} - offset);
}

bool BoxCollider2D::containsLocal(Vec2 p) const {
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

bool CircleCollider2D::containsLocal(Vec2 p) const { return p.x * p.x + p.y * p.y <= radius * radius; }

}  // namespace engine
