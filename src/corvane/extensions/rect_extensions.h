#pragma once
#include "engine/transform.h"

namespace Corvane::Extensions {

// Move one edge of a centred rectangle (local units) while the opposite edge
// stays where it is.
class RectExtensions {
public:
    static void SetLeft(engine::Transform& rt, float left);
    static void SetRight(engine::Transform& rt, float right);
    static void SetTop(engine::Transform& rt, float top);
    static void SetBottom(engine::Transform& rt, float bottom);
};

}  // namespace Corvane::Extensions
