/*
 * Small vector helpers: copies with one component replaced, and projections of a point onto a
 * line. The inputs are passed by value, so the caller's vectors stay unchanged.
 */
#pragma once
#include "engine/math.h"

namespace Corvane::Extensions {

class VectorExtensions {
public:
    static engine::Vec2 xy(engine::Vec3 v) { return {v.x, v.y}; }
    static engine::Vec2 WithX(engine::Vec2 v, float x) { return {x, v.y}; }
    static engine::Vec2 WithY(engine::Vec2 v, float y) { return {v.x, y}; }
    static engine::Vec3 WithX(engine::Vec3 v, float x) { return {x, v.y, v.z}; }
    static engine::Vec3 WithY(engine::Vec3 v, float y) { return {v.x, y, v.z}; }
    static engine::Vec3 WithZ(engine::Vec3 v, float z) { return {v.x, v.y, z}; }

    // The point of the line through the origin along axisDirection nearest
    // to point; a zero direction gives the origin.
    static engine::Vec3 NearestPointOnAxis(engine::Vec3 axisDirection, engine::Vec3 point, bool isNormalized = false) {
        // With isNormalized set, the length is not checked, and a direction of length 2 would
        // scale the result by 4.
        if (!isNormalized) {
            float len = axisDirection.magnitude();
            if (len == 0) return {};
            axisDirection = axisDirection * (1 / len);
        }
        // Axis (0, 2, 0) is first cut to (0, 1, 0); point (3, 4, 0) then has dot product 4, giving
        // (0, 4, 0).
        return axisDirection * dot(point, axisDirection);
    }
    static engine::Vec3 NearestPointOnLine(engine::Vec3 lineDirection, engine::Vec3 point, engine::Vec3 pointOnLine,
                                           bool isNormalized = false) {
        // Shifts the line to pass through the origin, projects, and shifts back; a zero direction
        // therefore gives pointOnLine.
        return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
    }

private:
    static float dot(engine::Vec3 a, engine::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
};

}  // namespace Corvane::Extensions
