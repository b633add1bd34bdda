#pragma once
#include "engine/math.h"

namespace Corvane::Extensions {

// Anchor points of the screen, for placing objects against its edges.
enum class ScreenPosition {
    INVALID = 0,
    CENTER = 1,
    TOP_LEFT = 2,
    TOP_MID = 3,
    TOP_RIGHT = 4,
    BOTTOM_LEFT = 5,
    BOTTOM_MID = 6,
    BOTTOM_RIGHT = 7,
};

// Screen geometry in world units, from the run's camera.
class ScreenExtensions {
public:
    // Last value computed by getScreenSize (zero until then).
    static inline engine::Vec3 screenSize{};

    // Top-right minus bottom-left world corner, not rounded; also kept in screenSize.
    static engine::Vec3 getScreenSize();
    // Where an object of pObjectSize sits against the named edge or corner,
    // pDistanceFromEdge inside it. The MID positions use world x = 0.
    static engine::Vec3 getScreenPosition(ScreenPosition pScreenPosition, float pZAxis, engine::Vec2 pObjectSize,
                                          engine::Vec2 pDistanceFromEdge);
    // The world point under a screen pixel (bottom-left origin), at z = pZAxis.
    static engine::Vec3 getWorldPositionFor(engine::Vec2 pScreenPosition, float pZAxis);
};

}  // namespace Corvane::Extensions
