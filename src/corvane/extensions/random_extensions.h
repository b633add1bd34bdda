#pragma once
#include "engine/math.h"

namespace Corvane::Extensions {

// Draws from the run's random source.
class RandomExtensions {
public:
    static engine::Vec2 RandomOnUnitCircle();
    static int RandomSign();  // -1 or 1, evenly
    static bool RandomBool();
};

}  // namespace Corvane::Extensions
