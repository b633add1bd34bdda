/*
 * Covers small helpers for stored flags, debug logging, random draws, object bounds, curves and
 * panels. Most of them act on state owned by the run, so a Harness comes first and results are
 * read back through its preferences, its log or the objects it created. The curve checks run
 * before any Harness exists, because a curve carries its own data.
 */
#include <gtest/gtest.h>

#include "corvane/extensions/bound_extensions.h"
#include "corvane/extensions/curve_extensions.h"
#include "corvane/extensions/log_extensions.h"
#include "corvane/extensions/panel_extensions.h"
#include "corvane/extensions/prefrence_extensions.h"
#include "corvane/extensions/random_extensions.h"
#include "engine/render.h"
#include "support/harness.h"

using namespace Corvane::Extensions;

TEST(PrefrenceExtensions, BoolsAreStoredAsIntsAndAnyNonZeroIsTrue) {
    Harness h;
    // Nothing is stored yet, so the caller's default comes back.
    EXPECT_TRUE(PrefrenceExtensions::GetBool("Flag", true));
    PrefrenceExtensions::SetBool("Flag", true);
    // Reading with -1 as fallback tells a stored value from a missing key; with 0 as fallback, a
    // stored false would look the same as no entry.
    EXPECT_EQ(h.prefs().getInt("Flag", -1), 1);
    PrefrenceExtensions::SetBool("Flag", false);
    EXPECT_EQ(h.prefs().getInt("Flag", -1), 0);
    // A stored false must win over the default of true.
    EXPECT_FALSE(PrefrenceExtensions::GetBool("Flag", true));
    h.prefs().setInt("Flag", -4);
    EXPECT_TRUE(PrefrenceExtensions::GetBool("Flag"));
}

TEST(LogExtensions, SilentUnlessDebugIsOn) {
    Harness h;
    LogExtensions::Log("quiet");
    LogExtensions::logList("list", std::vector<int>{1, 2});
    EXPECT_TRUE(h.log.lines().empty());
    // The flag is static and looked at when a call is made, so the same logList call that was
    // silent above now writes.
    LogExtensions::IS_DEBUG = true;
    LogExtensions::LogWarning("loud");
    LogExtensions::logList("list", std::vector<int>{1, 2});
    LogExtensions::logArray("grid", std::vector<std::vector<int>>{{1, 2}, {3}});
    EXPECT_TRUE(h.log.contains("loud"));
    // Each item is followed by a comma and a blank, the last one included. Nested rows are run
    // together in order with nothing to mark where a row ends.
    EXPECT_TRUE(h.log.contains("list: 1, 2, "));
    EXPECT_TRUE(h.log.contains("grid: 1, 2, 3, "));
}

TEST(RandomExtensions, DrawsFromTheRunsSource) {
    Harness h;
    int minus = 0, trues = 0;
    // With 400 fair draws about 200 are expected, with a standard deviation of 10. The limits 120
    // and 280 are eight deviations away, so only a clearly lopsided source fails.
    for (int i = 0; i < 400; ++i) {
        engine::Vec2 p = RandomExtensions::RandomOnUnitCircle();
        EXPECT_NEAR(p.x * p.x + p.y * p.y, 1, 1e-5);
        int sign = RandomExtensions::RandomSign();
        // Zero is not a valid sign; a caller that multiplies by it would lose its value.
        EXPECT_TRUE(sign == 1 || sign == -1);
        minus += sign < 0;
        trues += RandomExtensions::RandomBool();
    }
    EXPECT_GT(minus, 120);
    EXPECT_LT(minus, 280);
    EXPECT_GT(trues, 120);
    EXPECT_LT(trues, 280);
}

TEST(BoundExtensions, BoxesOverSpritesAndColliders) {
    Harness h;
    auto square = std::make_shared<engine::Sprite>();
    square->size = {1, 1};
    engine::GameObject& root = h.rt.createObject("Root");
    root.transform().localPosition = {1, 0, 0};
    root.addComponent<engine::SpriteRenderer>()->sprite = square;
    engine::GameObject& child = h.rt.createObject("Child", &root);
    child.transform().localPosition = {2, 1, 0};
    child.transform().localScale = {2, 2, 1};
    child.addComponent<engine::SpriteRenderer>()->sprite = square;

    Corvane::Bounds box = BoundExtensions::GetMaxBounds(root);
    // The root's square covers 0.5 to 1.5 by -0.5 to 0.5. The child is centred at (3, 1) in the
    // world with scale 2 and covers 2 to 4 by 0 to 2. The box around both runs from (0.5, -0.5) to
    // (4, 2).
    EXPECT_EQ(box.min(), engine::Vec3(0.5f, -0.5f, 0));
    EXPECT_EQ(box.max(), engine::Vec3(4, 2, 0));
    Corvane::Bounds relative = BoundExtensions::GetMaxBoundsUpdated(root);
    // Only the size, 3.5 x 2.5, is compared with the first box, not the position.
    EXPECT_EQ(relative.size, box.size);
    EXPECT_EQ(root.transform().position(), engine::Vec3(1, 0, 0));  // restored

    // The size includes the scale: a 1-unit sprite at scale 2 measures 2.
    EXPECT_EQ(BoundExtensions::GetObjectSize(child), engine::Vec2(2, 2));
    engine::GameObject& hit = h.rt.createObject("Hit");
    hit.addComponent<engine::BoxCollider2D>()->size = {0.5f, 3};
    // Without a sprite the collider's size is used, and with neither the result is zero.
    EXPECT_EQ(BoundExtensions::GetObjectSize(hit), engine::Vec2(0.5f, 3));
    EXPECT_EQ(BoundExtensions::GetObjectSize(h.rt.createObject("Empty")), engine::Vec2(0, 0));
}

TEST(SmallExtensions, CurveDurationAndPanels) {
    EXPECT_EQ(CurveExtensions::getDuration(Corvane::AnimationCurve{}), 0);
    // The keys are deliberately out of time order. The duration is the latest key's time wherever
    // it stands, and 0.25 lies half way between the keys at 0 and 0.5, giving 0.5.
    Corvane::AnimationCurve curve{{0.5f, 1}, {0, 0}, {1.25f, 3}};
    EXPECT_EQ(CurveExtensions::getDuration(curve), 1.25f);
    EXPECT_FLOAT_EQ(curve.evaluate(0.25f), 0.5f);

    Harness h;
    auto* group = h.rt.createObject("Panel").addComponent<Corvane::PanelGroup>();
    PanelExtensions::Hide(group);
    EXPECT_EQ(group->alpha, 0);
    // A hidden panel must also stop taking input, or it would block what lies beneath while
    // invisible.
    EXPECT_FALSE(group->interactable || group->blocksRaycasts);
    PanelExtensions::Show(group);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable && group->blocksRaycasts);
    PanelExtensions::Show(nullptr);  // tolerated
}
