/*
 * Checks which colour a sprite or a lookup ends up with when theme components are added to objects
 * of a fresh Harness. The ColorSetter tests make an object by name and tag and read its sprite
 * straight after. The world in the progress store and the global Scene::CURRENT_SCENE steer that
 * result, so they are set before the object is made. Other tests run a frame where a destroy or an
 * entry step has to take effect first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/errors.h"
#include "progress/save_level_information.h"
#include "scene/scene.h"
#include "support/harness.h"
#include "theme/color_config.h"
#include "theme/color_setter.h"
#include "theme/constants.h"
#include "theme/gold_color_setter.h"

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;

namespace {

class ColorSetterTest : public ::testing::Test {
public:
    Harness h;
    void SetUp() override {
        h.createRunWide();
        // World 5 differs from the numbers 3 and 11 in the valid world names below, so the colour
        // shows which rule gave it.
        SaveLevelInformation::find()->worldNum = 5;
    }
    // An object with a white sprite, then the setter (whose creation step runs at once).
    Color tinted(const std::string& name, const std::string& tag = "Untagged", bool worldColor = false) {
        GameObject& go = h.rt.createObject(name);
        go.tag = tag;
        go.addComponent<SpriteRenderer>();
        go.addComponent<ColorSetter>(worldColor);
        return go.getComponent<SpriteRenderer>()->color;
    }
};

}  // namespace

TEST_F(ColorSetterTest, RulesPickTheWorldColourInOrder) {
    struct Case {
        const char* name;
        const char* tag;
        bool worldColor;
        Color expected;
    };
    const Case cases[] = {
        {"World 3", "Untagged", false, Constants::dotColor[3]},
        {"World 11", "Level", true, Constants::dotColor[11]},  // the name rule comes first
        {"Level 7", "Level", false, Constants::dotColor[5]},
        {"Piece", "Player", false, Constants::dotColor[5]},
        {"Marker", "Untagged", true, Constants::dotColor[5]},
        {"Marker", "Untagged", false, Color::white()},
    };
    // On DOT_INFINITY the "Level" tag draws a random colour, so the "Level 7" row needs another
    // screen set first.
    Scene::CURRENT_SCENE = Scene::LEVEL_SELECT;
    for (const Case& c : cases) EXPECT_EQ(tinted(c.name, c.tag, c.worldColor), c.expected) << c.name << "/" << c.tag;
}

TEST_F(ColorSetterTest, WorldNameWithoutAValidSecondWordIsASetUpError) {
    // In turn: no second word, not a number, above the last index 11, below 0, and two spaces that
    // leave the second word empty.
    for (const char* name : {"World", "World x", "World 12", "World -1", "MyWorld  3"}) {
        h.log.clear();
        EXPECT_EQ(tinted(name), Color::white()) << name;
        EXPECT_FALSE(h.log.lines().empty()) << name << " should log its error";
    }
}

TEST_F(ColorSetterTest, LevelMarkersOnTheEndlessScreenDrawTheirOwnRandomColours) {
    Scene::CURRENT_SCENE = Scene::DOT_INFINITY;
    std::set<int> picked;
    for (int i = 0; i < 12; ++i) {
        Color c = tinted("Level " + std::to_string(i), "Level");
        int index = -1;
        for (int k = 0; k < 12; ++k)
            if (Constants::dotColor[size_t(k)] == c) index = k;
        ASSERT_NE(index, -1) << "always a world colour";
        picked.insert(index);
    }
    // Twelve even, independent draws from 12 colours would all agree with a chance of (1/12)^11,
    // so a single colour here points to a fixed choice.
    EXPECT_GT(picked.size(), 1u);
    // Path pieces there still follow the current world.
    EXPECT_EQ(tinted("Piece", "Player"), Constants::dotColor[5]);
}

TEST(ColorConfigTest, FindsTheActiveConfigAndRefreshesWhenItsObjectIsGone) {
    Harness h;
    EXPECT_EQ(ColorConfig::getInstance(), nullptr);
    EXPECT_TRUE(h.log.contains(ColorConfig::MISSING_INSTANCE_ERROR));

    GameObject& first = h.rt.createObject("Theme");
    auto* a = first.addComponent<ColorConfig>();
    EXPECT_EQ(ColorConfig::getInstance(), a);
    h.rt.destroy(first);
    h.frames(1);
    // Same name, new object: a pointer kept from the first lookup would be stale by now, so
    // getInstance has to look again.
    GameObject& second = h.rt.createObject("Theme");
    auto* b = second.addComponent<ColorConfig>();
    EXPECT_EQ(ColorConfig::getInstance(), b);
}

TEST(ColorConfigTest, GetColorMapsRolesToTheFirstSevenColours) {
    Harness h;
    auto* cfg = h.rt.createObject("Theme").addComponent<ColorConfig>();
    // Red runs from 0 to 160 in steps of 20, so no two entries are equal and a wrong index shows.
    // allColor[7] is filled too, yet role 7 gives white below: the limit is on the role, not on
    // the length of the list.
    for (int i = 0; i < 9; ++i) cfg->allColor.push_back(Color::rgb255(i * 20, 0, 0));
    EXPECT_EQ(cfg->getColor(ColorType::PIE_0), cfg->allColor[0]);
    EXPECT_EQ(cfg->getColor(ColorType::PIE_3), cfg->allColor[3]);
    EXPECT_EQ(cfg->getColor(ColorType::BUTTON_BACKGROUND), cfg->allColor[4]);
    EXPECT_EQ(cfg->getColor(ColorType::BUTTON_FOREGROUND), cfg->allColor[5]);
    EXPECT_EQ(cfg->getColor(ColorType::SCREEN_BACKGROUND), cfg->allColor[6]);
    EXPECT_EQ(cfg->getColor(static_cast<ColorType>(7)), Color::white());
    cfg->themeIndex = 1;  // not used: the first seven stay the ones read
    EXPECT_EQ(cfg->getColor(ColorType::PIE_0), cfg->allColor[0]);
}

TEST(GoldColorSetterTest, TintsTheSpriteGoldOnEntry) {
    Harness h;
    GameObject& star = h.rt.createObject("Star");
    auto* sr = star.addComponent<SpriteRenderer>();
    star.addComponent<GoldColorSetter>();
    // Still white right after the component is added; the tint comes with the first frame, unlike
    // that of ColorSetter.
    EXPECT_EQ(sr->color, Color::white());
    h.frames(1);
    EXPECT_EQ(sr->color, Color::rgb255(232, 183, 26));
}
