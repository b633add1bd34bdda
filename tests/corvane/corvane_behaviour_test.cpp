/*
 * Exercises the base behaviour through an empty subclass attached to runtime objects. The tests
 * read names along the parent chain, look up sibling components through cached accessors, and copy
 * a pose between objects with different parents. Each test builds its own Harness, which owns the
 * objects used.
 */
#include "corvane/corvane_behaviour.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {
struct Probe : Corvane::CorvaneBehaviour {};
}  // namespace

TEST(CorvaneBehaviour, NameHelpers) {
    Harness h;
    engine::GameObject& a = h.rt.createObject("A");
    engine::GameObject& b = h.rt.createObject("B", &a);
    engine::GameObject& c = h.rt.createObject("Tile(Clone)(Clone)", &b);
    auto* probe = c.addComponent<Probe>();
    // The family name starts at the object itself and climbs to the root, so an object without a
    // parent yields just its own name.
    EXPECT_EQ(probe->getFamilyName(), "Tile(Clone)(Clone): B: A");
    EXPECT_EQ(probe->GetNameWithoutClone(), "Tile");
    // GetNameWithoutClone only returns the short name; this call writes it to the object. Both
    // repeated suffixes go, not just the last.
    probe->StripCloneFromName();
    EXPECT_EQ(c.name, "Tile");
    EXPECT_EQ(probe->GetNameWithoutClone(), "Tile");
    EXPECT_EQ(a.addComponent<Probe>()->getFamilyName(), "A");
    EXPECT_EQ(Corvane::CorvaneBehaviour::timeToTween(true, 0.4f), 0);
    EXPECT_EQ(Corvane::CorvaneBehaviour::timeToTween(false, 0.4f), 0.4f);
}

TEST(CorvaneBehaviour, CachedAccessorsFollowComponentRemoval) {
    Harness h;
    engine::GameObject& go = h.rt.createObject("Label");
    auto* probe = go.addComponent<Probe>();
    // Without a text component the pointer is null, the string is empty and setText does nothing,
    // so callers need no check of their own.
    EXPECT_EQ(probe->Text(), nullptr);
    EXPECT_EQ(probe->text(), "");
    probe->setText("ignored without a text");

    auto* first = go.addComponent<engine::TextRenderer>();
    probe->setText("Hello");
    EXPECT_EQ(first->text, "Hello");
    EXPECT_EQ(probe->Text(), first);

    go.removeComponent(first);
    h.frames(1);
    auto* second = go.addComponent<engine::TextRenderer>();
    second->text = "Again";
    // The accessor has already returned the first renderer, so a cache that was not renewed after
    // the removal would still hand out that one.
    EXPECT_EQ(probe->Text(), second);
    EXPECT_EQ(probe->text(), "Again");

    auto* box = go.addComponent<engine::BoxCollider2D>();
    EXPECT_EQ(probe->collider(), box);
    EXPECT_EQ(probe->rectTransform(), &go.transform());
}

TEST(CorvaneBehaviour, OffOnAndCopyPositionAndRotation) {
    Harness h;
    engine::GameObject& parent = h.rt.createObject("Parent");
    // The parent is shifted and turned so that world and local values differ. Writing the source's
    // 75 degrees as a local angle would end at 105 in the world.
    parent.transform().localPosition = {1, 1, 0};
    parent.transform().localEulerAngles.z = 30;
    engine::GameObject& go = h.rt.createObject("Follower", &parent);
    auto* probe = go.addComponent<Probe>();
    engine::GameObject& source = h.rt.createObject("Source");
    source.transform().localPosition = {3, -2, 1};
    source.transform().localEulerAngles.z = 75;

    probe->CopyPositionAndRotatationFrom(source.transform());
    engine::Vec3 p = go.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, -2, 1e-5);
    EXPECT_NEAR(go.transform().rotationZ(), 75, 1e-4);

    probe->Off();
    EXPECT_FALSE(go.activeSelf());
    probe->On();
    EXPECT_TRUE(go.activeSelf());
}
