/*
 * Builds small scenes in a harness runtime and checks the list collectDrawList makes of them:
 * which renderers are included, in what order, and with what world placement and size. The list
 * runs from back to front, so its last item is the one on top. Creation order breaks ties, so the
 * order of the calls that build a scene is part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/draw_list.h"
#include "support/harness.h"

namespace {
using engine::GameObject;
using engine::SpriteRenderer;
using engine::TextRenderer;
using engine::Vec3;

// One shared sprite of 2 by 1 units. Its painter does nothing, since these tests look at the list
// and not at pixels.
engine::SpriteRef testSprite() {
    static auto s = std::make_shared<engine::Sprite>(engine::Sprite{"TestBox", {2, 1}, [](engine::Canvas&) {}, 128});
    return s;
}

GameObject& spriteObject(Harness& h, const std::string& name, Vec3 pos, int order = 0) {
    GameObject& go = h.rt.createObject(name);
    go.transform().localPosition = pos;
    auto* sr = go.addComponent<SpriteRenderer>();
    sr->sprite = testSprite();
    sr->sortingOrder = order;
    return go;
}

// An item refers to a sprite renderer or a text renderer; the text one is used only when the
// sprite one is null.
std::vector<std::string> names(const std::vector<engine::DrawItem>& list) {
    std::vector<std::string> out;
    for (auto& d : list) out.push_back(d.sprite ? d.sprite->gameObject().name : d.text->gameObject().name);
    return out;
}

TEST(DrawList, OrdersBySortingOrderThenNearerZOnTopThenLaterCreatedOnTop) {
    Harness h;
    // The sorting order outranks depth: this object is farthest away at z 5 but comes last with
    // order 2, while \"back-layer\" is nearest at z -9 but comes first with order -1.
    spriteObject(h, "front-layer", {0, 0, 5}, 2);
    spriteObject(h, "far", {0, 0, 3});
    spriteObject(h, "near", {0, 0, -3});
    spriteObject(h, "first", {0, 0, 0});
    spriteObject(h, "second", {0, 0, 0});
    spriteObject(h, "back-layer", {0, 0, -9}, -1);
    EXPECT_EQ(names(engine::collectDrawList(h.rt)),
              (std::vector<std::string>{"back-layer", "far", "first", "second", "near", "front-layer"}));
}

TEST(DrawList, TopmostItemAgreesWithThePointQuery) {
    Harness h;
    // \"b\" has the smallest z and wins, although \"c\" is created later. The colliders all cover
    // the origin, so the query has to choose by depth too.
    for (auto [name, z, order] : {std::tuple{"a", 1.f, 0}, {"b", -1.f, 0}, {"c", 0.f, 0}}) {
        GameObject& go = spriteObject(h, name, {0, 0, z}, order);
        go.addComponent<engine::BoxCollider2D>()->size = {1, 1};
    }
    auto list = engine::collectDrawList(h.rt);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(&list.back().sprite->gameObject(), h.rt.pointQuery({0, 0, 0}).object);
}

TEST(DrawList, LeavesOutWhatIsNotVisible) {
    Harness h;
    spriteObject(h, "shown", {0, 0, 0});
    spriteObject(h, "inactive", {0, 0, 0}).setActive(false);
    GameObject& parentOff = h.rt.createObject("parent-off");
    spriteObject(h, "child-of-inactive", {0, 0, 0}).setParent(&parentOff);
    // Switched off after the child was attached, so the child is hidden through its parent and not
    // by its own flag.
    parentOff.setActive(false);
    // Here the object stays active and only its renderer is off.
    spriteObject(h, "disabled", {0, 0, 0}).getComponent<SpriteRenderer>()->setEnabled(false);
    spriteObject(h, "no-sprite", {0, 0, 0}).getComponent<SpriteRenderer>()->sprite = nullptr;
    h.rt.createObject("empty-text").addComponent<TextRenderer>();
    GameObject& removed = spriteObject(h, "removed-renderer", {0, 0, 0});
    // The list is collected with no frame run in between, so a removed renderer must be left out
    // at once.
    removed.removeComponent(removed.getComponent<SpriteRenderer>());
    h.rt.createObject("label").addComponent<TextRenderer>()->text = "Hi";
    EXPECT_EQ(names(engine::collectDrawList(h.rt)), (std::vector<std::string>{"shown", "label"}));
}

TEST(DrawList, ComposesWorldPlacementAndSizeThroughParents) {
    Harness h;
    GameObject& parent = h.rt.createObject("parent");
    parent.transform().localPosition = {1, 2, 0};
    parent.transform().localScale = {2, 3, 1};
    parent.transform().localEulerAngles.z = 90;
    GameObject& child = spriteObject(h, "child", {1, 0, 0});
    // With false the child's local (1, 0, 0) is kept and read in the parent's frame, which the
    // expected position relies on.
    child.setParent(&parent, false);
    child.transform().localScale = {-1, 1, 1};
    child.getComponent<SpriteRenderer>()->color = engine::Color(1, 0, 0, 0.5f);

    auto list = engine::collectDrawList(h.rt);
    ASSERT_EQ(list.size(), 1u);
    const auto& d = list[0];
    EXPECT_NEAR(d.position.x, 1, 1e-5);  // (1, 0) scaled by 2, turned 90° → (0, 2), then + (1, 2)
    EXPECT_NEAR(d.position.y, 4, 1e-5);
    EXPECT_FLOAT_EQ(d.rotationZ, 90);
    EXPECT_FLOAT_EQ(d.scale.x, -2);  // mirrored by the child's negative scale
    // The sprite's 2 by 1 times the scale gives 4 by 3; the mirroring does not make the width
    // negative.
    EXPECT_FLOAT_EQ(d.worldSize().x, 4);
    EXPECT_FLOAT_EQ(d.worldSize().y, 3);
    EXPECT_EQ(d.color, engine::Color(1, 0, 0, 0.5f));
}

TEST(DrawList, SpriteSizeComesFromOverrideThenRectangleSizeThenSprite) {
    Harness h;
    spriteObject(h, "own", {});
    auto* rect = spriteObject(h, "rect", {}).getComponent<SpriteRenderer>();
    rect->transform().rectSize = {3, 0.5f};
    auto* over = spriteObject(h, "override", {}).getComponent<SpriteRenderer>();
    // Both sizes are set on this object, which shows that the override beats the rectangle.
    over->size = {0.25f, 0.25f};
    over->transform().rectSize = {3, 0.5f};
    auto list = engine::collectDrawList(h.rt);
    ASSERT_EQ(list.size(), 3u);
    // Equal depth and order leave creation order to decide, so index 0 is \"own\", 1 is \"rect\"
    // and 2 is \"override\".
    EXPECT_EQ(list[0].size, (engine::Vec2{2, 1}));
    EXPECT_EQ(list[1].size, (engine::Vec2{3, 0.5f}));
    EXPECT_EQ(list[2].size, (engine::Vec2{0.25f, 0.25f}));
}

}  // namespace
