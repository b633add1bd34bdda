/*
 * Pins the easing curves to known numbers. A table gives each of the 28 kinds five sample points,
 * and the later tests probe what the table can't show: unknown kinds, inputs outside 0 to 1, the
 * extremes of the back and bounce curves, and the helpers that take their own exponent or
 * amplitude. The calls share no state, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "motion/easing_provider.h"

namespace {

// `at[i]` belongs to `ts[i]` in the table test, so the two lists must keep the same order and
// length.
struct Row {
    Ease ease;
    double at[5];  // at t = 0, 0.2, 0.5, 0.7, 1
};

// Expected values worked out in double precision from the curve definitions.
const std::vector<Row> kTable = {
    {Ease::LINEAR, {0, 0.2, 0.5, 0.7, 1}},
    {Ease::QUAD_IN, {0, 0.04, 0.25, 0.49, 1}},
    {Ease::QUAD_OUT, {0, 0.36, 0.75, 0.91, 1}},
    {Ease::QUAD_IN_OUT, {0, 0.08, 0.5, 0.82, 1}},
    {Ease::CUBIC_IN, {0, 0.008, 0.125, 0.343, 1}},
    {Ease::CUBIC_OUT, {0, 0.488, 0.875, 0.973, 1}},
    {Ease::CUBIC_IN_OUT, {0, 0.032, 0.5, 0.892, 1}},
    {Ease::QUART_IN, {0, 0.0016, 0.0625, 0.2401, 1}},
    {Ease::QUART_OUT, {0, 0.5904, 0.9375, 0.9919, 1}},
    {Ease::QUART_IN_OUT, {0, 0.0128, 0.5, 0.9352, 1}},
    {Ease::QUINT_IN, {0, 0.00032, 0.03125, 0.16807, 1}},
    {Ease::QUINT_OUT, {0, 0.67232, 0.96875, 0.99757, 1}},
    {Ease::QUINT_IN_OUT, {0, 0.00512, 0.5, 0.96112, 1}},
    {Ease::SINE_IN, {0, 0.0489434837, 0.292893219, 0.5460095, 1}},
    {Ease::SINE_OUT, {0, 0.309016994, 0.707106781, 0.891006524, 1}},
    {Ease::SINE_IN_OUT, {0, 0.0954915028, 0.5, 0.793892626, 1}},
    {Ease::BACK_IN, {0, -0.0464, -0.0875, 0.0931, 1}},
    {Ease::BACK_OUT, {0, 0.7056, 1.0875, 1.0801, 1}},
    {Ease::BACK_IN_OUT, {0, -0.09244, 0.5, 1.07866, 1}},
    {Ease::CIRC_IN, {0, 0.0202041029, 0.133974596, 0.285857157, 1}},
    {Ease::CIRC_OUT, {0, 0.6, 0.866025404, 0.953939201, 1}},
    {Ease::CIRC_IN_OUT, {0, 0.0417424305, 0.5, 0.9, 1}},
    {Ease::BOUNCE_IN, {0, 0.06, 0.234375, 0.319375, 1}},
    {Ease::BOUNCE_OUT, {0, 0.3025, 0.765625, 0.930625, 1}},
    {Ease::BOUNCE_IN_OUT, {0, 0.11375, 0.5, 0.955, 1}},
    {Ease::ELASTIC_IN, {0, -0.001953125, -0.015625, 0.125, 1}},
    {Ease::ELASTIC_OUT, {0, 1.125, 1.015625, 1.00390625, 1}},
    // No end guard: the ends miss 0 and 1 slightly.
    {Ease::ELASTIC_IN_OUT, {8.47891493e-05, -0.00390625, 0.5, 0.976061111, 0.999915211}},
};

}  // namespace

TEST(EasingProvider, EveryKindMatchesItsCurveAtSamplePoints) {
    // Catches a row lost from the table, which the loop below would pass over silently. Kinds run
    // from 0 to 27, so 28 is the first unknown one in the next test.
    ASSERT_EQ(kTable.size(), 28u);
    const float ts[5] = {0, 0.2f, 0.5f, 0.7f, 1};
    for (const Row& row : kTable)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EasingProvider::get(row.ease, ts[i]), row.at[i], 2e-6)
                << "kind " << int(row.ease) << " at t = " << ts[i];
}

TEST(EasingProvider, UnknownKindsAndOutOfRangeInputsFollowTheFormulas) {
    // An unknown kind hands `t` back untouched, so the comparison can be exact.
    for (int kind : {-1, 28, 1000}) EXPECT_EQ(EasingProvider::get(Ease(kind), 0.37f), 0.37f);
    // Nothing is clamped.
    EXPECT_FLOAT_EQ(EasingProvider::get(Ease::LINEAR, 1.05f), 1.05f);
    // Squaring loses the sign: -0.5 gives 0.25.
    EXPECT_FLOAT_EQ(EasingProvider::get(Ease::QUAD_IN, -0.5f), 0.25f);
    // The circle curves take a square root that turns negative outside their range. CIRC_OUT uses
    // 1 - (t - 1)², which is -0.21 at t = -0.1 but 0.75 at t = 1.5, so only the first is NaN.
    EXPECT_TRUE(std::isnan(EasingProvider::get(Ease::CIRC_IN, 1.0001f)));
    EXPECT_TRUE(std::isnan(EasingProvider::get(Ease::CIRC_OUT, -0.1f)));
    EXPECT_FALSE(std::isnan(EasingProvider::get(Ease::CIRC_OUT, 1.5f)));
    // ELASTIC_IN / ELASTIC_OUT return their end points exactly.
    EXPECT_EQ(EasingProvider::get(Ease::ELASTIC_IN, 0), 0.f);
    EXPECT_EQ(EasingProvider::get(Ease::ELASTIC_OUT, 1), 1.f);
}

TEST(EasingProvider, BackCurvesOvershootByTheirAmount) {
    // The lowest point of 2.7t³ - 1.7t² lies at t = 3.4 / 8.1, about 0.4198. BACK_OUT is the same
    // curve turned round, so its peak is at 1 - 0.4198 = 0.5802.
    EXPECT_NEAR(EasingProvider::get(Ease::BACK_IN, 0.4198f), -0.0998, 1e-4);
    EXPECT_NEAR(EasingProvider::get(Ease::BACK_OUT, 0.5802f), 1.0998, 1e-4);
    // The in-out form widens the 1.7 to 2.5925 (times 1.525), which keeps the dip near 0.1
    // although each half is drawn at half height.
    EXPECT_NEAR(EasingProvider::get(Ease::BACK_IN_OUT, 0.2405f), -0.1000, 1e-4);
    EXPECT_FLOAT_EQ(EasingProvider::getBackInOut(0.3f, 1.7f), EasingProvider::get(Ease::BACK_IN_OUT, 0.3f));
}

TEST(EasingProvider, BounceTouchesDownAtBreakpointsAndPeaksBetween) {
    // Each arc ends where the next starts, at the floor (1) ...
    for (float t : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f, 1.f}) EXPECT_NEAR(EasingProvider::getBounceOut(t), 1, 1e-6) << t;
    // ... and rebounds to its apex half-way.
    EXPECT_NEAR(EasingProvider::getBounceOut(1.5f / 2.75f), 0.75, 1e-6);
    // Each rebound loses a quarter of the previous drop: the apexes lie 1/4, 1/16 and 1/64 below
    // the floor value 1.
    EXPECT_NEAR(EasingProvider::getBounceOut(2.25f / 2.75f), 0.9375, 1e-6);
    EXPECT_NEAR(EasingProvider::getBounceOut(2.625f / 2.75f), 0.984375, 1e-6);
    // Bounce-in is bounce-out mirrored in both axes, 1 - out(1 - t), so at 0.5 it uses the same
    // sample of the curve.
    EXPECT_NEAR(EasingProvider::getBounceIn(0.5f), 1 - 0.765625, 1e-6);
}

TEST(EasingProvider, ParametrisedCurves) {
    EXPECT_FLOAT_EQ(EasingProvider::getPowIn(0.5f, 3), 0.125f);
    EXPECT_FLOAT_EQ(EasingProvider::getPowOut(0.5f, 3), 0.875f);
    EXPECT_FLOAT_EQ(EasingProvider::getPowInOut(0.5f, 7), 0.5f);
    // The first half is the power curve at double speed and half height: 0.5 * (2 * 0.25)³ =
    // 0.0625. At t = 0.5 the result is 0.5 for any exponent.
    EXPECT_FLOAT_EQ(EasingProvider::getPowInOut(0.25f, 3), 0.0625f);
    // A larger amplitude swings further past the end.
    EXPECT_GT(EasingProvider::getElasticOut(0.1f, 2, 0.3f), EasingProvider::getElasticOut(0.1f, 1, 0.3f));
}
