/*
 * Converts between an object's local space and world space by recursing through its parents. Going
 * out, each level scales, turns about z and then offsets; the inverse starts at the root and
 * undoes those steps in reverse order. Nothing is cached, so every call sees the current local
 * fields.
 */
#include "engine/transform.h"

#include <cmath>

#include "engine/object.h"

namespace engine {
namespace {
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // With scale 2, a 90 degree turn and offset (5, 0), the point (1, 0) becomes (2, 0), (0, 2),
    // then (5, 2).
    Vec3 p = rotateZ(scaled(local, localScale), localEulerAngles.z) + localPosition;
    if (auto* par = parent()) return par->transformPoint(p);
    return p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 p = world;
    if (auto* par = parent()) p = par->inverseTransformPoint(world);
    p = rotateZ(p - localPosition, -localEulerAngles.z);
    // A zero scale flattens its axis and cannot be undone, so that coordinate becomes 0.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(p.x, localScale.x), div(p.y, localScale.y), div(p.z, localScale.z)};
}

Vec3 Transform::position() const {
    if (auto* par = parent()) return par->transformPoint(localPosition);
    return localPosition;
}

void Transform::setPosition(Vec3 world) {
    if (auto* par = parent()) localPosition = par->inverseTransformPoint(world);
    else localPosition = world;
}

float Transform::rotationZ() const {
    float z = localEulerAngles.z;
    if (auto* par = parent()) z += par->rotationZ();
    return z;
}

void Transform::setRotationZ(float worldDegrees) {
    float parentZ = parent() ? parent()->rotationZ() : 0.f;
    // Under a parent turned by 30, asking for 90 stores 60.
    localEulerAngles.z = worldDegrees - parentZ;
}

Vec3 Transform::lossyScale() const {
    if (auto* par = parent()) return scaled(par->lossyScale(), localScale);
    return localScale;
}

}  // namespace engine
