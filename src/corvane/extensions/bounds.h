#pragma once
#include <algorithm>

#include "engine/math.h"

namespace Corvane {

// An axis-aligned box given by its centre and full size.
struct Bounds {
    engine::Vec3 center;
    engine::Vec3 size;

    engine::Vec3 min() const { return center - size * 0.5f; }
    engine::Vec3 max() const { return center + size * 0.5f; }
    void setMinMax(engine::Vec3 lo, engine::Vec3 hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    // Grows the box to contain another one.
    void encapsulate(const Bounds& o) {
        engine::Vec3 a = min(), b = max(), c = o.min(), d = o.max();
        setMinMax({std::min(a.x, c.x), std::min(a.y, c.y), std::min(a.z, c.z)},
                  {std::max(b.x, d.x), std::max(b.y, d.y), std::max(b.z, d.z)});
    }
};

}  // namespace Corvane
