/*
 * Checks that tweens started through rt.tweens() change an object's properties as the runtime
 * steps, and that they go away once finished, replaced or left without their object. seconds()
 * supplies the time in small steps, and the tests read the transform or the renderers partway and
 * at the end.
 */
#include <gtest/gtest.h>

#include "engine/runtime.h"

using namespace engine;

namespace {
ScreenRegistration emptyScreen("TweenTestEmpty", [](Runtime&) {});

class TweenTest : public ::testing::Test {
protected:
    Runtime rt;
    LogCapture log;
    void seconds(float s, float dt = 0.1f) {
        // The margin absorbs float rounding: 0.1 added five times may land just under 0.5, which
        // would otherwise cost an extra step.
        for (float t = 0; t < s - 1e-4f; t += dt) rt.step(dt);
    }
};
}  // namespace

TEST_F(TweenTest, ScaleFollowsTheEaseAndEndsExactlyOnTheTarget) {
    auto& go = rt.createObject("bar");
    rt.tweens().scale(go, {3, 3, 1}, 1.f, easeLinear);
    seconds(0.5f);
    EXPECT_NEAR(go.transform().localScale.x, 2.f, 1e-4f);
    seconds(0.5f);
    // Compared exactly, since the last step must leave the target itself and not a nearly equal
    // interpolated value.
    EXPECT_EQ(go.transform().localScale, Vec3(3, 3, 1));
    EXPECT_FALSE(rt.tweens().isTweening(go));
    EXPECT_NEAR(easeOutQuad(0.5f), 0.75f, 1e-6f);
}

TEST_F(TweenTest, ZeroDurationSetsAtOnce) {
    auto& go = rt.createObject("panel");
    auto* sr = go.addComponent<SpriteRenderer>();
    rt.tweens().size(go, {2, 4}, 0);
    rt.tweens().color(go, Color(1, 0, 0, 0.5f), 0);
    EXPECT_EQ(go.transform().rectSize, Vec2(2, 4));
    EXPECT_EQ(sr->color, Color(1, 0, 0, 0.5f));
    // No step has run, so both values were set inside the calls and nothing was left waiting.
    EXPECT_EQ(rt.tweens().count(), 0u);
}

TEST_F(TweenTest, ColourTweenReachesSpriteAndText) {
    auto& go = rt.createObject("label");
    auto* sr = go.addComponent<SpriteRenderer>();
    auto* text = go.addComponent<TextRenderer>();
    sr->color = Color::white();
    rt.tweens().color(go, Color(0, 0, 0, 0), 0.2f, easeLinear);
    seconds(0.1f);
    EXPECT_NEAR(sr->color.a, 0.5f, 1e-4f);
    seconds(0.1f);
    EXPECT_EQ(sr->color, Color(0, 0, 0, 0));
    EXPECT_EQ(text->color, Color(0, 0, 0, 0));
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheOld) {
    auto& go = rt.createObject("x");
    rt.tweens().scale(go, {5, 5, 5}, 1.f, easeLinear);
    rt.tweens().move(go, {1, 0, 0}, 1.f, easeLinear);
    rt.tweens().scale(go, {0, 0, 0}, 0.5f, easeLinear);
    // Three calls leave two tweens: the second scale replaces the first, while the move concerns
    // another property and stays.
    EXPECT_EQ(rt.tweens().count(), 2u);
    seconds(0.5f);
    EXPECT_EQ(go.transform().localScale, Vec3(0, 0, 0));
}

TEST_F(TweenTest, ATweenEndsWithItsObject) {
    auto& go = rt.createObject("doomed");
    rt.tweens().scale(go, {2, 2, 2}, 1.f);
    rt.destroy(go);
    rt.step(0.1f);
    rt.step(0.1f);
    EXPECT_EQ(rt.tweens().count(), 0u);
    rt.loadScreen("TweenTestEmpty");  // the removed object is freed after the next screen change
    rt.step(0.1f);
    rt.step(0.1f);
    EXPECT_EQ(rt.tweens().count(), 0u);
}
