/*
 * Exercises random and requested rotation, and colour tweens on a sprite and on the camera. The
 * chance tests seed the runtime's random source and count the starts of very short spins over many
 * simulated seconds, then compare the totals with the expected share. The other tests sample
 * angles or colours frame by frame and compare them with values worked out by hand.
 */
#include <cmath>
#include <vector>

#include "ambient_fixture.h"
#include "motion/ambient/dotween_extensions.h"
#include "motion/ambient/random_rotator.h"

namespace {

using RotatorTest = AmbientTest;

// The second count is a subset of the first: spins whose sign was negative on the frame they were
// seen to start.
struct Spins {
    int started = 0;
    int anticlockwise = 0;
};

// Runs `checks` chance tests one second apart, each spin lasting 0.1 s.
Spins countSpins(AmbientRun& t, int probability, int checks) {
    engine::GameObject& go = t.make("Decoration");
    auto* rotator = go.addComponent<RandomRotator>();
    rotator->randomDuration = 1;
    // Equal limits fix the speed at 10, so a spin takes 1/10 s. That is less than one 0.25 s
    // frame, so canRotate drops again before the next check and each spin gives its own rising
    // edge.
    rotator->minRotationSpeed = rotator->maxRotationSpeed = 10;
    rotator->rotationProbabity = probability;
    Spins s;
    bool was = false;
    // Four frames of 0.25 s make up the one second between checks.
    for (int i = 0; i < checks * 4; ++i) {
        t.step(0.25f);
        if (rotator->canRotate && !was) {
            ++s.started;
            s.anticlockwise += rotator->sign < 0;
        }
        was = rotator->canRotate;
    }
    return s;
}

TEST(RandomRotatorChance, NeverSpinsOnItsOwnWithProbabilityFiveOrLess) {
    // Each probability gets a fresh, equally seeded run. A chance of 1/6 would give about 100
    // starts in 600 checks, so zero is a clear result.
    for (int probability : {0, 1, 3, 5}) {
        AmbientRun t;
        t.h.rt.random().seed(7);
        EXPECT_EQ(countSpins(t, probability, 600).started, 0) << probability;
    }
}

TEST_F(RotatorTest, SpinsAboutOneCheckInSixAndTurnsEitherWay) {
    h.rt.random().seed(11);
    Spins s = countSpins(*this, 6, 1200);
    // 1200 draws at 1/6: 200 expected, the bounds are over five standard deviations wide.
    EXPECT_GT(s.started, 135);
    EXPECT_LT(s.started, 265);
    // -1 with probability 5/11.
    EXPECT_GT(s.anticlockwise, s.started * 5 / 11 - 40);
    // Integer arithmetic: 200 starts give 1000 / 11 = 90, so the bounds are 50 and 130. One
    // standard deviation is about 7.
    EXPECT_LT(s.anticlockwise, s.started * 5 / 11 + 40);
}

TEST_F(RotatorTest, RotateSquareTurnsOnceFromZeroToAFullTurn) {
    engine::GameObject& square = make("Square");
    square.transform().setRotationZ(90);
    auto* rotator = square.addComponent<RandomRotator>();
    rotator->isSquare = true;
    rotator->minRotationSpeed = 0.5f;
    rotator->maxRotationSpeed = 0.5f;
    // Ten seconds without a request must leave the angle at 90.
    for (int i = 0; i < 40; ++i) step(0.25f);
    EXPECT_FALSE(rotator->canRotate) << "a square only spins when asked";
    EXPECT_FLOAT_EQ(square.transform().rotationZ(), 90);

    rotator->RotateSquare();
    const double start = h.rt.time();
    std::vector<float> angles;
    while (rotator->canRotate && angles.size() < 20) {
        step(0.25f);
        // Multiplying by the sign makes both directions read as rising angles. Half a turn per
        // second over 0.25 s is 45 degrees a frame, and the first sample of 45 shows that the turn
        // begins at 0, not at 90.
        angles.push_back(square.transform().rotationZ() * float(rotator->sign));
    }
    EXPECT_NEAR(h.rt.time() - start, 2.0, 1e-4) << "1 / rotationSpeed seconds";
    const std::vector<float> expected{45, 90, 135, 180, 225, 270, 315, 360};
    // Fatal on a mismatch, because the loop below indexes both lists.
    ASSERT_EQ(angles.size(), expected.size());
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], expected[i], 1e-3) << i;
}

TEST_F(RotatorTest, DOColorTweensASpriteAndTheCameraFromTheirCurrentColour) {
    engine::GameObject& go = make("Tinted");
    auto* sprite = go.addComponent<engine::SpriteRenderer>();
    sprite->color = {1, 0, 0, 1};
    h.rt.camera().backgroundColor = {0, 0, 0, 1};
    DOTweenExtensions::DOColor(*sprite, {0, 0, 1, 1}, 1);
    DOTweenExtensions::DOColor(h.rt.camera(), {1, 1, 1, 1}, 0.5f);
    // The sprite is a quarter through, 1 - 0.75^2 = 0.4375; the camera is halfway through its 0.5
    // s, 1 - 0.5^2 = 0.75.
    step(0.25f);
    // The facility's default easing (out-quad): 1 - (1 - p)^2.
    EXPECT_NEAR(sprite->color.r, 1 - 0.4375f, 1e-4);
    EXPECT_NEAR(sprite->color.b, 0.4375f, 1e-4);
    EXPECT_NEAR(h.rt.camera().backgroundColor.g, 0.75f, 1e-4);
    for (int i = 0; i < 4; ++i) step(0.25f);
    EXPECT_EQ(sprite->color, engine::Color(0, 0, 1, 1));
    EXPECT_EQ(h.rt.camera().backgroundColor, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(h.rt.tweens().count(), 0u);
}

TEST_F(RotatorTest, ASpriteTweenEndsWithItsObject) {
    engine::GameObject& go = make("Tinted");
    auto* sprite = go.addComponent<engine::SpriteRenderer>();
    DOTweenExtensions::DOColor(*sprite, {0, 0, 0, 1}, 2);
    step(0.25f);
    h.rt.destroy(go);
    step(0.25f);
    step(0.25f);
    // Only 0.75 s of the 2 s have passed, so the tween is gone because its object is, not because
    // it ran out.
    EXPECT_EQ(h.rt.tweens().count(), 0u);
    EXPECT_FALSE(errorsLogged());
}

}  // namespace
