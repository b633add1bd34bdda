#include <gtest/gtest.h>

#include "art/art.h"
#include "progress/pref.h"
#include "scene/scene.h"
#include "support/harness.h"
#include "theme/flux.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class MainMenuTest : public ::testing::Test {
public:
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
    }
    void enterMenu() {
        h.enter(Scene::MAIN_MENU);
        h.seconds(2.f);  // the entrance is over
    }
};

// Every object the dispatch and the input manager know by name is on screen,
// tappable and inside the window of the given shape.
void expectControlsInside(Harness& h) {
    float halfW = h.rt.camera().visibleWorldWidth() / 2, halfH = h.rt.camera().visibleWorldHeight() / 2;
    for (const char* name : {"NightMode", "GameName", "Volume", "DotJourney", "DotInfinitySelection", "DotStudio",
                             "Tutorial", "Rate", "Share", "Feedback", "MoreGames", "Credits"}) {
        GameObject* go = h.find(name);
        ASSERT_NE(go, nullptr) << name;
        Vec3 p = go->transform().position();
        EXPECT_LT(std::abs(p.x), halfW - 0.3f) << name;
        EXPECT_LT(std::abs(p.y), halfH - 0.3f) << name;
        engine::PointHit hit = h.rt.pointQuery(p);
        EXPECT_EQ(hit.object, go) << name << " is what a tap at its centre hits";
        if (std::string(name) != "GameName") {
            EXPECT_EQ(go->tag, "Button") << name;
        }
    }
}

}  // namespace

TEST_F(MainMenuTest, ControlsAreTappableAtEveryWindowShape) {
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        enterMenu();
        expectControlsInside(h);
    }
}

TEST_F(MainMenuTest, WindowChangingShapeLaysTheMenuOutAgainOnceItSettles) {
    h.rt.camera().setViewport(540, 1260);
    enterMenu();
    const size_t opened = h.log.count("Opening :MainMenu");
    GameObject* journey = h.find("DotJourney");
    const Vec3 restScale = journey->transform().localScale;
    ASSERT_TRUE(h.tapObject("Volume"));  // a popup open across the change
    // A drag through several shapes, ending in landscape.
    for (auto [w, hgt] : {std::pair{700, 1000}, {900, 700}, {960, 540}}) {
        h.rt.camera().setViewport(w, hgt);
        h.frames(2);
    }
    EXPECT_NE(h.find("NightMode")->transform().position().y, 0.f);
    // It settles and is laid out again in place: the entrance does not play
    // again (nothing shrinks to pop back in) and the popup stays.
    for (int i = 0; i < 60; ++i) {
        h.frames(1);
        ASSERT_EQ(journey->transform().localScale, restScale) << "frame " << i;
    }
    EXPECT_EQ(h.find("DotJourney"), journey) << "the same objects, not a rebuilt menu";
    EXPECT_NE(h.find("AudioPopup(Clone)"), nullptr);
    h.rt.destroy(*h.find("AudioPopup(Clone)"));
    h.frames(1);
    expectControlsInside(h);
    EXPECT_EQ(size_t(h.log.count("Opening :MainMenu")), opened) << "a re-layout is not a visit";
    EXPECT_EQ(Scene::CURRENT_SCENE, Scene::MAIN_MENU);
    // Laid out as a menu built for the new shape is.
    const float relaidY = h.find("NightMode")->transform().position().y;
    enterMenu();
    EXPECT_NEAR(h.find("NightMode")->transform().position().y, relaidY, 1e-4f);
}

// On a wide, short window the menu stays in a centred column as wide as the
// play area, and no text is drawn below a readable size.
TEST_F(MainMenuTest, AWideWindowKeepsTheMenuInTheColumnWithReadableText) {
    h.rt.camera().setViewport(1100, 500);
    enterMenu();
    const float column = h.rt.camera().columnWorldWidth();
    EXPECT_FLOAT_EQ(column, 5.625f);
    GameObject* underline = h.find("Underline");
    auto* line = underline->getComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(line->size.x, 0.8f * column, 1e-3f) << "the bar spans the column, not the window";
    for (GameObject* go : h.rt.allObjects()) {
        if (auto* text = go->getComponent<engine::TextRenderer>(); text && !text->text.empty()) {
            EXPECT_LE(std::abs(go->transform().position().x), column / 2) << go->name;
            EXPECT_GE(text->pixelSize(1, h.rt.camera().pixelsPerUnit()), 13) << go->name;
        }
    }
}

TEST(ReadableText, TheFloorHoldsForTheRestSizeAndScalesWithAPopIn) {
    engine::TextRenderer text;
    text.fontSize = 0.22f;
    EXPECT_EQ(text.pixelSize(1, 96), 21);  // a phone-shaped window: as laid out
    EXPECT_EQ(text.pixelSize(1, 32), 13);  // a short window: the floor
    EXPECT_EQ(text.pixelSize(0.5f, 32), 7);  // half-way through a pop-in
    EXPECT_EQ(text.pixelSize(0, 32), 0);
}

TEST_F(MainMenuTest, GameModeButtonsOpenTheirScreens) {
    enterMenu();
    h.prefs().setInt("FirstTimeAsked", 1);
    ASSERT_TRUE(h.tapObject("DotJourney"));
    EXPECT_EQ(Scene::CURRENT_SCENE, "WorldSelect");
    enterMenu();
    ASSERT_TRUE(h.tapObject("Tutorial"));
    EXPECT_EQ(Scene::CURRENT_SCENE, "HowToPlay");
}

TEST_F(MainMenuTest, NightModeButtonRepaintsTheMenuAtOnce) {
    enterMenu();
    auto* title = h.find("GameName")->getComponent<engine::TextRenderer>();
    auto* caption = h.find("DotJourney")->findChild("Text")->getComponent<engine::TextRenderer>();
    engine::Color captionBefore = caption->color;
    EXPECT_EQ(title->color, Flux::DAY_TEXT);
    ASSERT_TRUE(h.tapObject("NightMode"));
    EXPECT_EQ(h.prefs().getInt(Pref::FLUX_STATE, 0), 1);
    EXPECT_EQ(h.rt.camera().backgroundColor, Flux::NIGHT_BACKGROUND);
    EXPECT_EQ(title->color, Flux::NIGHT_TEXT);
    EXPECT_EQ(h.find("ShareSlot")->findChild("Label")->getComponent<engine::TextRenderer>()->color, Flux::NIGHT_TEXT);
    EXPECT_EQ(h.find("NightMode")->getComponent<engine::SpriteRenderer>()->sprite->name, "NightModeOn");
    EXPECT_EQ(caption->color, captionBefore) << "captions keep the contrast chosen for their button";

    enterMenu();  // a later visit starts in night mode
    EXPECT_EQ(h.rt.camera().backgroundColor, Flux::NIGHT_BACKGROUND);
    EXPECT_EQ(h.find("GameName")->getComponent<engine::TextRenderer>()->color, Flux::NIGHT_TEXT);
}

TEST_F(MainMenuTest, UnderlineSpansMostOfTheWindowOnceShown) {
    h.rt.camera().setViewport(1080, 1920);
    h.enter(Scene::MAIN_MENU);
    GameObject* underline = h.find("Underline");
    EXPECT_EQ(underline->transform().rectSize, engine::Vec2(0, 0));
    EXPECT_FALSE(underline->getComponent<engine::SpriteRenderer>()->enabled()) << "nothing drawn while hidden";
    h.seconds(2.f);
    EXPECT_EQ(underline->transform().rectSize, engine::Vec2(864, 10));
    auto* sr = underline->getComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(sr->enabled());
    EXPECT_NEAR(sr->size.x, 0.8f * h.rt.camera().visibleWorldWidth(), 1e-3);
}
