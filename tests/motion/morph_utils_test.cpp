/*
 * Runs the rotate, fade, zoom and rebound routines on the fixture's mover object while a separate
 * host drives them. The tests step time by hand, look at values on the way and then at the exact
 * resting value. Where the destroy flag is set, one more frame has to pass before the object
 * counts as destroyed.
 */
#include "motion/morph_utils.h"

#include <algorithm>

#include "motion/timed_transform_fixture.h"

using engine::Vec3;

using MorphUtilsTest = TimedTransformTest;

TEST_F(MorphUtilsTest, RotateTurnsWholeTurnsFromTheCurrentAngle) {
    go.transform().setRotationZ(30);
    // The speed covers the whole move, not one turn: two turns at speed 2 take 1/2 s, so after
    // 0.25 s one full turn is done. Clockwise lowers the angle.
    auto clockwise = run(MorphUtils::_rotate(&go, 2, MorphUtils::ROTATE_CLOCKWISE, 2, false, false));
    h.rt.step(0.25f);
    EXPECT_NEAR(go.transform().rotationZ(), 30 - 360, 1e-3);
    framesUntilDone(clockwise);
    EXPECT_FLOAT_EQ(go.transform().rotationZ(), 30 - 720);

    // Starts from the -690 degrees left by the first run, so it ends at -330 rather than at 30 +
    // 360.
    auto anti = run(MorphUtils::_rotate(&go, 1, MorphUtils::ROTATE_ANTI_CLOCKWISE, 4, true, false));
    framesUntilDone(anti);
    EXPECT_FLOAT_EQ(go.transform().rotationZ(), 30 - 720 + 360);
    h.frames(1);
    EXPECT_TRUE(go.isDestroyed());
}

TEST_F(MorphUtilsTest, FadesDriveOnlyTheSpriteAlpha) {
    auto* sprite = go.addComponent<engine::SpriteRenderer>();
    // The starting alpha of 0.5 shows that the fade ignores the current value and begins at 0.
    sprite->color = {0.2f, 0.4f, 0.6f, 0.5f};
    auto up = run(MorphUtils::_fadeOut(&go, 4, false, false));
    EXPECT_FLOAT_EQ(sprite->color.a, 0);  // rises from 0
    h.rt.step(0.125f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-5);
    framesUntilDone(up);
    EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 1));

    // `_fadeIn` lowers alpha from 1 to 0 and `_fadeOut` raises it, the reverse of what the names
    // suggest.
    auto down = run(MorphUtils::_fadeIn(&go, 4, false, false));
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    framesUntilDone(down);
    EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(MorphUtilsTest, FadeWithoutSpriteEndsAtOnce) {
    // The destroy flag is true here, yet the early end skips the removal as well.
    auto handle = run(MorphUtils::_fadeOut(&go, 4, true, false));
    EXPECT_TRUE(handle.done());
    h.frames(1);
    EXPECT_FALSE(go.isDestroyed());
}

TEST_F(MorphUtilsTest, ZoomInReachesTheTargetAndWithSpeedZeroSetsItAfterTheDelay) {
    go.transform().localScale = {0.2f, 0.2f, 0.2f};
    auto zoom = run(MorphUtils::_zoomIn(&go, 0.8f, 12, 0, false, false));
    h.frames(1);
    EXPECT_GT(scale().x, 0.2f);
    EXPECT_LT(scale().x, 0.8f);
    framesUntilDone(zoom);
    EXPECT_EQ(scale(), Vec3(0.8f, 0.8f, 1));

    // Speed 0 means no animation: the scale is still 0.8 after 0.25 s, and the 0.3 s delay has
    // passed by 0.35 s.
    auto instant = run(MorphUtils::_zoomIn(&go, 1.5f, 0, 0.3f, false, false));
    h.seconds(0.25f);
    EXPECT_EQ(scale(), Vec3(0.8f, 0.8f, 1));
    h.seconds(0.1f);
    EXPECT_EQ(scale(), Vec3(1.5f, 1.5f, 1));
    EXPECT_TRUE(instant.done());
}

TEST_F(MorphUtilsTest, ReboundExpandOfACollapsedObjectGrowsAroundUnitScale) {
    // A zero scale would leave nothing to grow from, so 1 is taken as the base: the peak is 1 +
    // 0.5, and the object rests at 1.
    go.transform().localScale = {0, 0, 0};
    auto handle = run(MorphUtils::_reboundExpand(&go, 0.5f, 5, 0, false, false));
    float peak = 0;
    while (!handle.done()) {
        h.frames(1);
        peak = std::max(peak, scale().x);
    }
    EXPECT_FLOAT_EQ(peak, 1.5f);
    EXPECT_EQ(scale(), Vec3(1, 1, 1));
}

TEST_F(MorphUtilsTest, ReboundShrinkFirstPhaseTakesTwoThirdsOfTheSecond) {
    go.transform().localScale = {2, 2, 2};
    auto handle = run(MorphUtils::_reboundShrink(&go, 0.25f, true, 2, 0, true, false));
    // Phase 1 at 3 phases/s (1/3 s) down to 1.5, phase 2 at 2 phases/s (1/2 s) to zero.
    std::vector<float> trace = scaleTrace(handle);
    // At 60 frames a second, 1/3 s is 20 frames and 1/2 s is 30. The second phase is counted from
    // the last frame at 1.5, so frames resting there belong to neither phase.
    int phase1 = firstFrameAt(trace, 1.5f);
    int phase2 = firstFrameAt(trace, 0) - lastFrameAt(trace, 1.5f);
    EXPECT_NEAR(phase1, 20, 1);
    EXPECT_NEAR(phase2, 30, 1);
    EXPECT_EQ(scale(), Vec3(0, 0, 0));
    h.frames(1);
    EXPECT_TRUE(go.isDestroyed());
}
