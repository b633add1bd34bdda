/*
 * Point tests against 2D shapes: containsWorld maps a world point into the object's space and
 * subtracts the offset, then the shape's containsLocal decides, edges included.
 */
#pragma once
#include "engine/component.h"

namespace engine {

// 2D colliders answer point queries (Runtime::pointQuery).
class Collider2D : public Component {
public:
    Vec2 offset{0, 0};
    virtual bool containsLocal(Vec2 localPoint) const = 0;
    bool containsWorld(Vec3 worldPoint) const;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    bool containsLocal(Vec2 p) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    bool containsLocal(Vec2 p) const override;
};

struct PointHit {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    explicit operator bool() const { return object != nullptr; }
    // Dereferences object unchecked, so test the hit with operator bool first.
    const std::string& tag() const { return object->tag; }
};

}  // namespace engine
