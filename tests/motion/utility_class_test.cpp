/*
 * Covers a mixed set of helpers: routines that move, zoom, rotate and wave an object, then plain
 * functions for the disc grid's layout and for zero padding. The routine tests use the fixture's
 * host and mover, step frames until the handle is done, and check the extremes on the way as well
 * as the resting value. The layout and padding tests need no runtime and compare results with
 * fixed tables.
 */
#include "motion/utility_class.h"

#include <algorithm>

#include "motion/timed_transform_fixture.h"

using engine::Vec3;

using UtilityClassTest = TimedTransformTest;

TEST_F(UtilityClassTest, TranslateWithoutAnimationPlacesAndDestroysInTheSameStep) {
    // With animation off, everything happens inside the start call. No frame has passed yet, so
    // the object is only pending destruction, not destroyed.
    auto handle = run(UtilityClass::Translate(&go, Vec3{1, 2, 0}, 5, false, true));
    EXPECT_TRUE(handle.done());
    EXPECT_EQ(position(), Vec3(1, 2, 0));
    EXPECT_TRUE(go.isPendingDestroy());
}

TEST_F(UtilityClassTest, AnimatedTranslateClosesMostOfTheWayEarlyAndLandsExactly) {
    auto handle = run(UtilityClass::Translate(&go, Vec3{4, 0, 0}, 2, true, false));
    h.seconds(0.25f);  // half the time: far more than half the way
    // At speed 2 the move takes 0.5 s. A linear one would be at x = 2 by now, so passing 3 proves
    // the easing is fast at the start.
    EXPECT_GT(position().x, 3.f);
    framesUntilDone(handle);
    EXPECT_EQ(position(), Vec3(4, 0, 0));
    EXPECT_FALSE(go.isPendingDestroy());
}

TEST_F(UtilityClassTest, TranslateFromStartIsLinearAndAcrossMovesOneScreenWidth) {
    // This overload has no animation switch: its last argument is the destroy flag. At speed 4,
    // 0.125 s is half the time, and exactly half the way shows that the motion is linear.
    auto linear = run(UtilityClass::Translate(&go, Vec3{0, -2, 0}, 4, true));
    h.rt.step(0.125f);
    EXPECT_NEAR(position().y, -1.f, 1e-5);
    framesUntilDone(linear);
    EXPECT_EQ(position(), Vec3(0, -2, 0));
    h.frames(1);
    EXPECT_TRUE(go.isDestroyed());

    // The first object is already destroyed, so the move across needs a new one. `false` sends it
    // towards minus x.
    engine::GameObject& other = h.rt.createObject("Other");
    auto across = host->startCoroutine(UtilityClass::Translate(&other, false, 5));
    framesUntilDone(across);
    EXPECT_NEAR(other.transform().position().x, -5.625f, 1e-4);  // unrounded screen width
}

TEST_F(UtilityClassTest, PingPongGoesHalfTheSizeTowardsMinusXFirstThenReturns) {
    go.transform().setPosition({1, 0, 0});
    // Half of size 2 is 1, so x goes from 1 down to 0 and back. `lowest` starts at the initial x
    // so that only real movement can lower it.
    auto handle = run(UtilityClass::TranslatePingPong(&go, 2, true, 5));
    float lowest = 1;
    while (!handle.done()) {
        h.frames(1);
        lowest = std::min(lowest, position().x);
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_EQ(position(), Vec3(1, 0, 0));
}

TEST_F(UtilityClassTest, ZoomInOutOvershootsThenSettlesInHalfTheTime) {
    go.transform().localScale = {0.1f, 0.1f, 0.1f};
    // The overshoot is a share of the target: 0.5 * 1.25 = 0.625. The way up takes 1/4 s, the way
    // back half of that.
    auto handle = run(UtilityClass::ZoomInOut(&go, 0.5f, 4, 0, 0.25f));
    bool zAlwaysOne = true;
    std::vector<float> trace{scale().x};
    // The cap keeps a routine that never ends from hanging the test; about 23 frames are expected.
    while (!handle.done() && trace.size() < 100) {
        h.frames(1);
        trace.push_back(scale().x);
        // z started at 0.1, so this shows it is set to 1 from the first frame on, not just at the
        // end.
        zAlwaysOne = zAlwaysOne && scale().z == 1;
    }
    EXPECT_FLOAT_EQ(*std::max_element(trace.begin(), trace.end()), 0.625f);
    EXPECT_TRUE(zAlwaysOne);
    EXPECT_EQ(scale(), Vec3(0.5f, 0.5f, 1));
    int leg1 = firstFrameAt(trace, 0.625f);
    int leg2 = firstFrameAt(trace, 0.5f) - lastFrameAt(trace, 0.625f);
    EXPECT_NEAR(leg1, 15, 1);  // 1/4 s
    EXPECT_NEAR(leg2, 8, 1);   // 1/8 s
}

TEST_F(UtilityClassTest, RotateTurnsQuarterByQuarter) {
    // The count is in quarter turns and the speed is quarters per second: at 10, the first 90
    // degrees take 0.1 s. The wide tolerance allows for about one frame of turning.
    auto three = run(UtilityClass::Rotate(&go, 3, 10));
    h.seconds(0.1f);
    EXPECT_NEAR(go.transform().rotationZ(), 90, 10);
    framesUntilDone(three);
    EXPECT_FLOAT_EQ(go.transform().rotationZ(), 270);

    // Zero quarters ends during the start call and leaves the angle alone.
    auto none = run(UtilityClass::Rotate(&go, 0, 10));
    EXPECT_TRUE(none.done());
    EXPECT_FLOAT_EQ(go.transform().rotationZ(), 270);
}

TEST_F(UtilityClassTest, EasedRotateCutsOvershootAndAZeroDurationTurnsAtOnce) {
    // BACK_OUT peaks near 1.1, which would turn the object to about 99 degrees. The routine holds
    // it at the end angle, so 90 is the highest value seen.
    auto handle = run(UtilityClass::_Rotate(&go, 0, 90, 0.5f, Ease::BACK_OUT));
    float highest = 0;
    while (!handle.done()) {
        h.frames(1);
        highest = std::max(highest, go.transform().rotationZ());
    }
    EXPECT_FLOAT_EQ(highest, 90);
    EXPECT_FLOAT_EQ(go.transform().rotationZ(), 90);

    // The start angle comes from the argument, not from the object, which stands at 90. With no
    // duration the end angle is set during the start call.
    auto instant = run(UtilityClass::_Rotate(&go, 0, 45, 0, Ease::LINEAR));
    EXPECT_TRUE(instant.done());
    EXPECT_FLOAT_EQ(go.transform().rotationZ(), 45);
}

TEST_F(UtilityClassTest, SingleWaveRisesAndReturnsInTwoFifthsOfASecond) {
    go.transform().setPosition({0, 1, 0});
    auto handle = run(UtilityClass::singleWaveAnimation(&go, 0.5f));
    float highest = 1;
    int frames = 0;
    while (!handle.done()) {
        h.frames(1);
        ++frames;
        highest = std::max(highest, position().y);
    }
    EXPECT_FLOAT_EQ(highest, 1.5f);
    EXPECT_EQ(position(), Vec3(0, 1, 0));
    // 2/5 s is 24 frames; the tolerance leaves room for the extra resumes that set the exact
    // positions.
    EXPECT_NEAR(frames, 26, 2);
}

TEST_F(UtilityClassTest, RoutinesEndWhenTheirObjectIsRemoved) {
    auto zoom = run(UtilityClass::Zoom(&go, 1, 3));
    // Four quarters at one per second would last 4 s, so only the object's removal can end this
    // within the few frames run here. The host stays alive, so the routine has to notice the loss
    // itself.
    auto turn = run(UtilityClass::Rotate(&go, 4, 1));
    h.frames(2);
    h.rt.destroy(go);
    h.frames(2);
    EXPECT_TRUE(zoom.done());
    EXPECT_TRUE(turn.done());
}

TEST(DiscLayout, TablesDependOnRowsOnly) {
    struct Row {
        int rows;
        float factor, size, gap;
    };
    // Size and gap follow from the factor: 1.28 and 0.15 times it, so 5 rows give 0.7, 0.896 and
    // 0.105. Rows 7 and 8 share a factor. Row 12 gets the same 0.8 as 4 and -1, although its
    // neighbours 11 and 13 have smaller ones.
    const Row rows[] = {
        {5, 0.7f, 0.896f, 0.105f},   {6, 0.6f, 0.768f, 0.09f},      {7, 0.53f, 0.6784f, 0.0795f},
        {8, 0.53f, 0.6784f, 0.0795f}, {9, 0.5f, 0.64f, 0.075f},      {10, 0.45f, 0.576f, 0.0675f},
        {11, 0.4f, 0.512f, 0.06f},   {12, 0.8f, 1.024f, 0.12f},     {13, 0.37f, 0.4736f, 0.0555f},
        {4, 0.8f, 1.024f, 0.12f},    {-1, 0.8f, 1.024f, 0.12f},
    };
    for (const Row& r : rows)
        for (int columns : {1, 7, 20}) {
            EXPECT_FLOAT_EQ(UtilityClass::getSizeFactor(r.rows, columns), r.factor) << r.rows;
            EXPECT_FLOAT_EQ(UtilityClass::getDiscSize(r.rows, columns), r.size) << r.rows;
            EXPECT_FLOAT_EQ(UtilityClass::getGapBetweenDisc(r.rows, columns), r.gap) << r.rows;
        }
}

TEST(DiscLayout, TopLeftCellOfACentredGrid) {
    // `a` is the pitch between neighbouring cells, size plus gap.
    const float size = 1, gap = 0.5f, a = 1.5f;
    struct Case {
        int rows, columns;
        float x, y;
    };
    // The grid is centred on the origin, so the first cell lies half the span away: x = -(columns
    // - 1) / 2 * a and y = (rows - 1) / 2 * a. For 6 x 4 that is (-2.25, 3.75). The final argument
    // 7 has no part in these values.
    const Case cases[] = {
        {1, 1, 0, 0},          {1, 3, -a, 0},        {1, 4, -1.5f * a, 0},   {6, 1, 0, 2.5f * a},
        {3, 2, -0.5f * a, a}, {6, 4, -1.5f * a, 2.5f * a}, {5, 5, -2 * a, 2 * a},
    };
    for (const Case& c : cases) {
        engine::Vec2 p = UtilityClass::GetTopLeftPosition(c.rows, c.columns, size, gap, 7);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.rows << "x" << c.columns;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.rows << "x" << c.columns;
    }
}

TEST(AddZeroAtBeg, PadsValuesUpToNine) {
    EXPECT_EQ(UtilityClass::AddZeroAtBeg(7), "07");
    EXPECT_EQ(UtilityClass::AddZeroAtBeg(9), "09");
    EXPECT_EQ(UtilityClass::AddZeroAtBeg(10), "10");
    EXPECT_EQ(UtilityClass::AddZeroAtBeg(0), "00");
    // The test is for a value up to 9, not for a single digit, so a negative number gets its zero
    // in front of the minus sign.
    EXPECT_EQ(UtilityClass::AddZeroAtBeg(-3), "0-3");
}
