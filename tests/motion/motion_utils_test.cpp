/*
 * Checks the routines that move an object to a point or in a screen direction, along with the
 * destination and lerp helpers under them. A move reads its start on its first run, places the
 * object by eased progress each frame and sets the exact destination on the resume after progress
 * reaches 1. The fixture's host runs the routines, so they can outlive the mover.
 */
#include "motion/motion_utils.h"

#include "motion/timed_transform_fixture.h"

using engine::Vec3;
using Dir = MotionUtils::TranslateDirection;

using MotionUtilsTest = TimedTransformTest;

TEST_F(MotionUtilsTest, LinearAtSpeedFiveLastsAFifthOfASecondAndRestsOnTheDestination) {
    // Speed is moves per second, not units per second: any distance at speed 5 takes 1/5 s, so 0.1
    // s is half of the 3 units.
    auto handle = run(MotionUtils::_translate(&go, Vec3{3, 0, 0}, 5, Ease::LINEAR, false, false));
    EXPECT_EQ(position(), Vec3(0, 0, 0));  // first step at once, weight 0
    h.frames(6);                             // 0.1 s
    EXPECT_NEAR(position().x, 1.5f, 1e-4);
    int more = framesUntilDone(handle);
    EXPECT_NEAR(6 + more, 13, 1);  // 12 frames of motion, then the resume that snaps
    EXPECT_EQ(position(), Vec3(3, 0, 0));
}

TEST_F(MotionUtilsTest, LastStepMayPassTheDestinationForOneFrameThenSnaps) {
    auto handle = run(MotionUtils::_translate(&go, Vec3{2, 0, 0}, 5, Ease::LINEAR, false, false));
    // Progress is not clamped: 3 * 0.07 s * 5 = 1.05, and 1.05 * 2 units = 2.1. The routine is
    // still running then, and only its next resume corrects the position.
    for (int i = 0; i < 3; ++i) h.rt.step(0.07f);  // progress 1.05 on the third step
    EXPECT_NEAR(position().x, 2.1f, 1e-4);
    EXPECT_FALSE(handle.done());
    h.rt.step(0.07f);
    EXPECT_EQ(position(), Vec3(2, 0, 0));
    EXPECT_TRUE(handle.done());
}

TEST_F(MotionUtilsTest, StartIsReadWhenTheRoutineRunsNotWhenItIsMade) {
    auto routine = MotionUtils::_translate(&go, Vec3{0, 4, 0}, 10, Ease::LINEAR, false, false);
    // Moved after the routine was made but before it runs. Half way from (1, 0, 0) to (0, 4, 0) is
    // (0.5, 2), while a start read too early would give x = 0.
    go.transform().setPosition({1, 0, 0});
    run(std::move(routine));
    h.rt.step(0.05f);  // half way
    EXPECT_NEAR(position().x, 0.5f, 1e-4);
    EXPECT_NEAR(position().y, 2.f, 1e-4);
}

TEST_F(MotionUtilsTest, DirectionDestinations) {
    // 540 x 960 pixels show 5.625 x 10 world units: rounded, 6 x 10.
    go.transform().setPosition({1, 2, 3});
    struct Case {
        Dir direction;
        Vec3 expected;
    };
    // The first four directions add a whole rounded screen to the current position: 1 + 6 = 7 and
    // 2 - 10 = -8. The TO_SCREEN ones set x to the unrounded edge, 5.625 / 2 = 2.8125, wherever
    // the object was. The last two, one of them an unknown value, give the origin and drop z as
    // well.
    const Case cases[] = {
        {Dir::LEFT_TO_RIGHT, {7, 2, 3}},      {Dir::RIGHT_TO_LEFT, {-5, 2, 3}},
        {Dir::TOP_TO_BOTTOM, {1, -8, 3}},     {Dir::BOTTOM_TO_TOP, {1, 12, 3}},
        {Dir::TO_SCREEN_LEFT, {-2.8125f, 2, 3}}, {Dir::TO_SCREEN_RIGHT, {2.8125f, 2, 3}},
        {Dir::DO_NOT_TRANSLATE, {0, 0, 0}},   {Dir(42), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 d = MotionUtils::calculateDestination(go, c.direction);
        EXPECT_NEAR(d.x, c.expected.x, 1e-5) << int(c.direction);
        EXPECT_NEAR(d.y, c.expected.y, 1e-5) << int(c.direction);
        EXPECT_NEAR(d.z, c.expected.z, 1e-5) << int(c.direction);
    }
}

TEST_F(MotionUtilsTest, DoNotTranslateMovesToTheOriginAndDestroyFlagRemovesTheObject) {
    go.transform().setPosition({2, -1, 0});
    // Despite its name this direction does move the object, because its destination is the origin.
    auto handle = run(MotionUtils::_translate(&go, Dir::DO_NOT_TRANSLATE, 5, Ease::QUAD_OUT, true, false));
    framesUntilDone(handle);
    EXPECT_EQ(position(), Vec3(0, 0, 0));
    h.frames(1);
    EXPECT_TRUE(go.isDestroyed());
}

TEST_F(MotionUtilsTest, InverseTranslatePlaysTheCurveBackwards) {
    go.transform().setPosition({0, 0, 0});
    // The weight is the ease of the remaining progress, measured back from the destination:
    // QUAD_IN(0.5) = 0.25, so x = 4 - 0.25 * 4 = 3. A forward QUAD_IN would be at 1.
    auto handle = run(MotionUtils::_inverseTranslate(&go, Vec3{4, 0, 0}, 5, Ease::QUAD_IN, false, false));
    EXPECT_EQ(position(), Vec3(0, 0, 0));  // eased 1: still at the start
    h.rt.step(0.1f);                        // progress 0.5, weight 0.25 of the way back from the destination
    EXPECT_NEAR(position().x, 3.f, 1e-4);
    framesUntilDone(handle);
    EXPECT_EQ(position(), Vec3(4, 0, 0));
}

TEST_F(MotionUtilsTest, RemovedObjectEndsTheRoutineQuietly) {
    // Speed 1 lasts a full second, so the routine is still under way when its object goes after 3
    // frames. The destroy flag is set too, and the end must still log nothing.
    auto handle = run(MotionUtils::_translate(&go, Vec3{3, 0, 0}, 1, Ease::LINEAR, true, false));
    h.frames(3);
    h.rt.destroy(go);
    h.frames(2);
    EXPECT_TRUE(handle.done());
    EXPECT_EQ(h.log.lines().size(), 0u);
}

TEST(VectorLerp, IsAPlainUnclampedLerpPerComponent) {
    // A weight of 1.5 runs past the end: 1 + 1.5 * 2 = 4 and 5 + 1.5 * (-4) = -1.
    Vec3 v = MotionUtils::VectorLerp({1, 5, 0}, {3, 1, 0}, 1.5f);
    EXPECT_FLOAT_EQ(v.x, 4);
    EXPECT_FLOAT_EQ(v.y, -1);
    EXPECT_FLOAT_EQ(v.z, 0);
}
