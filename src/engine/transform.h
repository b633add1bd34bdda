#pragma once
#include "engine/math.h"

namespace engine {

class GameObject;

// Position, z rotation (degrees, counter-clockwise) and scale of an object,
// local to its parent. World values are composed through the parents: a child
// is scaled by its parent's scale, turned by its rotation and then offset by
// its position. `rectSize` is the width and height of objects laid out as
// rectangles (panels, bars, underlines); it does not affect children.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition;
    Vec3 localEulerAngles;  // x and y are kept but only z turns the drawing
    Vec3 localScale{1, 1, 1};
    Vec2 rectSize{0, 0};

    GameObject& gameObject() const { return owner_; }

    Vec3 position() const;  // world position
    void setPosition(Vec3 world);
    float rotationZ() const;  // world z angle in degrees
    void setRotationZ(float worldDegrees);
    Vec3 eulerAngles() const { return {localEulerAngles.x, localEulerAngles.y, rotationZ()}; }
    Vec3 lossyScale() const;  // world scale, the product of local scales up the chain

    // World point of a point given in this object's local space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const;

private:
    GameObject& owner_;
};

}  // namespace engine
