#pragma once
#include "corvane/extensions/animation_curve.h"

namespace Corvane::Extensions {

class CurveExtensions {
public:
    // Time of the curve's last key; 0 for a curve without keys.
    static float getDuration(const AnimationCurve& curve) {
        return curve.keys().empty() ? 0.f : curve.keys().back().time;
    }
};

}  // namespace Corvane::Extensions
