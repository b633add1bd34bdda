#pragma once
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "motion/ease.h"

// Plain timed translations, zooms and rotations, the disc-grid layout tables
// and small helpers. The routines clamp their weight to [0, 1] and run while
// the progress is at most 1, so the last step lands exactly on the end value.
class UtilityClass {
public:
    // With animate false the object is placed (and destroyed when asked) at
    // once; otherwise each step closes the fraction w of the remaining way.
    static engine::Routine Translate(engine::GameObject* go, engine::Vec3 destinatinPosition, float speed,
                                     bool animate, bool destroyAfterTranslate);
    // From the position at the first step to destinatinPosition.
    static engine::Routine Translate(engine::GameObject* go, engine::Vec3 destinatinPosition, float speed,
                                     bool destroyAfterTranslate);
    // One screen width to the right (leftToRight) or to the left.
    static engine::Routine Translate(engine::GameObject* go, bool leftToRight, float speed);
    // Half of size towards -x (leftToRight) or +x, then back to the start.
    static engine::Routine TranslatePingPong(engine::GameObject* go, float size, bool leftToRight, float speed);
    // Overshoots destinationScale by scalePercent, then settles at twice the speed.
    static engine::Routine ZoomInOut(engine::GameObject* go, float destinationScale, float speed, float startingDelay,
                                     float scalePercent);
    static engine::Routine Zoom(engine::GameObject* go, float speed, float targetScale);
    // numOfRotation quarter turns counter-clockwise, one after another.
    static engine::Routine Rotate(engine::GameObject* go, int numOfRotation, float speed);
    // Eased turn from startRotation to endRotation over rotationDuration
    // seconds (a duration of 0 or less turns at once).
    static engine::Routine _Rotate(engine::GameObject* go, float startRotation, float endRotation,
                                   float rotationDuration, Ease ease);
    // Up by waveHeight and back down, 0.2 s each way.
    static engine::Routine singleWaveAnimation(engine::GameObject* go, float waveHeight);

    static engine::Vec3 VectorLerp(engine::Vec3 startVector, engine::Vec3 endVector, float lerpFactor);

    // Disc-grid layout by row count (columnCount is not used).
    static float getSizeFactor(int rowCount, int columnCount);
    static float getDiscSize(int rowCount, int columnCount);
    static float getGapBetweenDisc(int rowCount, int columnCount);
    // Centre of the top-left cell of a grid of square cells centred on the
    // origin; cell (i, j) lies at (x + a j, y - a i) with a = size + gap.
    static engine::Vec2 GetTopLeftPosition(int rowCount, int columnCount, float size, float gap, float zPosition);
    // Decimal text with a "0" in front of values up to 9 ("07", "0-3").
    static std::string AddZeroAtBeg(int counter);

    // Developer export of level and solution texts (defined with the export tools).
    static void writeToFile(const std::string& data);
};
