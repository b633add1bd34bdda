// The look across screens: board parts apart in day and night mode and in
// greyscale, night mode reaching every screen and popup, and controls inside
// the view at every window shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/art.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"
#include "scene/object_names.h"
#include "scene/provider.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "support/harness.h"
#include "theme/board_palette.h"
#include "theme/constants.h"
#include "theme/contrast.h"
#include "theme/design.h"
#include "theme/flux.h"

using engine::Color;
using engine::GameObject;

namespace {

// Contrast as a greyscale screen shows it.
float greyRatio(Color a, Color b) { return contrast::ratio(contrast::greyscale(a), contrast::greyscale(b)); }

}  // namespace

// Each part must stand out from the background and from its neighbours by
// lightness alone, for every world colour, by day and at night: the path's
// rim from an open cell, the square (fill or rim) from the background, the
// square's fill from an open cell.
TEST(BoardLook, PartsStayApartInGreyscaleForEveryWorldColourInBothModes) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        const Color bg = Flux::backgroundColor(night);
        const Color open = board_palette::openCell(night);
        EXPECT_GE(greyRatio(open, bg), 1.8f);
        EXPECT_GE(std::max(greyRatio(design::kBlockedCell, bg), greyRatio(design::kBlockedEdge, bg)), 3.f);
        EXPECT_GE(greyRatio(design::kBlockedCell, open), 2.5f);
        EXPECT_GE(greyRatio(Flux::textColor(night), bg), 7.f);
        for (int world = 0; world < 8; ++world) {
            const Color fill = Constants::dotColor[size_t(world)];
            const Color rim = board_palette::pathRim(fill);
            EXPECT_GE(greyRatio(rim, open), 2.5f) << "world " << world;
            EXPECT_GE(std::max(greyRatio(fill, bg), greyRatio(rim, bg)), 2.2f) << "world " << world;
        }
    }
}

namespace {

class LookTest : public ::testing::Test {
public:
    Harness h;
    void SetUp() override {
        art::registerAll();
        h.createRunWide();
        if (SaveLevelInformation* store = SaveLevelInformation::find()) {
            store->SaveWorld(1);
            store->SaveLevel(4);
        }
    }
    void enter(const std::string& screen) {
        h.enter(screen);
        h.seconds(1.f);
    }
    const engine::TextRenderer* text(const std::string& name) {
        GameObject* go = h.find(name);
        return go ? go->getComponent<engine::TextRenderer>() : nullptr;
    }
};

// The rate card of "World" sits one page beyond the level pages, the dot
// studio's "More" on its third page.
bool onLaterPage(const GameObject& go) {
    for (const GameObject* p = &go; p; p = p->parent())
        if (p->name.rfind(Name::PFB_RATE_LEVEL_SELECT, 0) == 0 || p->name == "More") return true;
    return false;
}

struct ScreenText {
    const char* screen;
    const char* text;  // a text of the screen that must follow night mode
};

}  // namespace

TEST_F(LookTest, NightModeReachesEveryScreenOnEntryAndOnToggle) {
    const ScreenText cases[] = {
        {"MainMenu", "GameName"},       {"WorldSelect", "Title"},     {"World", "Title"},
        {"HowToPlay", "Rules"},         {"Credits", "CreditsText"},   {"DotInfinitySelection", "About"},
        {"DotStudio", "MoreText"},       {"SpindraDemo", "TextUp"},    {"GamePlay", "LevelName"},
        {"DotInfinity", "LevelName"},   {"InteractiveTutorial", "TutorialText"},
    };
    for (const ScreenText& c : cases) {
        SCOPED_TRACE(c.screen);
        h.prefs().setInt(Pref::FLUX_STATE, 1);
        enter(c.screen);
        EXPECT_EQ(h.rt.camera().backgroundColor, Flux::NIGHT_BACKGROUND);
        const engine::TextRenderer* t = text(c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_GE(contrast::ratio(t->color, Flux::NIGHT_BACKGROUND), 7.f) << c.text;

        Flux::toggleFluxState();
        EXPECT_EQ(h.rt.camera().backgroundColor, Flux::DAY_BACKGROUND);
        EXPECT_GE(contrast::ratio(t->color, Flux::DAY_BACKGROUND), 7.f) << c.text;
    }
}

// A popup's veil takes the background colour (the tutorial's has none), its
// card turns dark at night and its title stays readable on the card in both
// modes. The staged rate prompt lays its veil at once and its title line
// after 0.1 s.
TEST_F(LookTest, PopupsFollowNightMode) {
    h.prefs().setString("Link.StoreUrl", "https://store.example/tessaline");  // the rate prompt builds its parts
    enter("GamePlay");
    struct Case { const char* popup; const char* veil; const char* card; const char* title; };
    const Case cases[] = {
        {"PausePopup", "Blur", "Card", "Card/Title"},
        {"AudioPopup", "Blur", "Card", "Card/Title"},
        {"RatePopup", "RateBlur(Clone)/Blur", "Card", "RateTitle(Clone)"},
        {"LevelCompletedPopup", "Blur", "Card", "Card/Title"},
        {"WorldCompleted", "Blur", "CongCard", "CongCard/Title"},
        {"DotInfinityFeedback", "Blur", "Card", "Card/Title"},
        {"Collaborate", "Blur", "Card", "Card/Title"},
        {"SolverEarned", "Blur", "Card", "Card/Title"},
        {"GameExitPopup", "Blur", "Card", "Card/Title"},
        {"TutorialPopup0", "Blur", "Card", "Card/Title"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        for (bool night : {true, false}) {
            h.prefs().setInt(Pref::FLUX_STATE, night ? 1 : 0);
            GameObject& root = h.rt.instantiate(Provider::getTemplate(c.popup));
            h.seconds(0.15f);
            GameObject* blur = root.findChild(c.veil);
            GameObject* card = root.findChild(c.card);
            GameObject* title = root.findChild(c.title);
            ASSERT_TRUE(blur && card && title);
            const Color bg = Flux::backgroundColor(night);
            // A tutorial step's popup has no veil: its board stays in play.
            const bool veiled = std::string(c.popup) != "TutorialPopup0";
            EXPECT_EQ(blur->activeSelf(), veiled);
            if (veiled) {
                EXPECT_EQ(blur->getComponent<engine::SpriteRenderer>()->color, bg);
            }
            const Color cardColor = card->getComponent<engine::SpriteRenderer>()->color;
            EXPECT_EQ(contrast::relativeLuminance(cardColor) < 0.2f, night);
            EXPECT_GE(contrast::ratio(title->getComponent<engine::TextRenderer>()->color, cardColor), 7.f);
            h.rt.destroy(root);
            h.frames(1);
        }
    }
}

// Every button lies inside the visible view, whatever the window's shape,
// and sideways inside the content column (on a wide window nothing sits out
// in the far corners); the board's level name keeps clear of the bar's icons.
TEST_F(LookTest, ButtonsStayInsideTheViewAtEveryWindowShape) {
    const char* screens[] = {"MainMenu",  "WorldSelect", "World",    "HowToPlay",   "Credits",
                             "DotInfinitySelection", "DotStudio", "SpindraDemo", "GamePlay", "DotInfinity",
                             "InteractiveTutorial"};
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}, {1100, 500}}) {
        h.rt.camera().setViewport(w, hgt);
        for (const char* screen : screens) {
            SCOPED_TRACE(std::string(screen) + " at " + std::to_string(w) + "x" + std::to_string(hgt));
            enter(screen);
            h.seconds(1.f);
            const engine::Camera& cam = h.rt.camera();
            const float halfW = cam.columnWorldWidth() / 2, halfH = cam.visibleWorldHeight() / 2;
            for (GameObject* b : h.rt.findAllWithTag(Tags::BUTTON)) {
                if (onLaterPage(*b)) continue;
                engine::Vec3 p = b->transform().position() - cam.position;
                engine::Vec2 size = b->transform().rectSize;
                engine::Vec3 scale = b->transform().lossyScale();
                float sx = std::abs(scale.x) * size.x / 2, sy = std::abs(scale.y) * size.y / 2;
                EXPECT_LE(std::abs(p.x) + sx, halfW + 1e-3f) << b->name;
                EXPECT_LE(std::abs(p.y) + sy, halfH + 1e-3f) << b->name;
            }
            if (GameObject* name = h.find("LevelName")) {
                GameObject* pause = h.find("Pause");
                ASSERT_NE(pause, nullptr);
                float gap = pause->transform().position().y - name->transform().position().y;
                float textHalf = name->getComponent<engine::TextRenderer>()->fontSize / 2;
                EXPECT_GE(gap - textHalf - pause->getComponent<engine::BoxCollider2D>()->size.y / 2, 0.f);
            }
        }
    }
}

// Level tiles: completed ones carry the star, the next one shows its number
// in the world colour, locked ones show their number muted (readable, but
// well below the open tiles' contrast) with a small lock in a corner.
TEST_F(LookTest, LevelTilesShowCompletedNextAndLocked) {
    SaveLevelInformation::find()->maxLevelCompleted.at(1) = 2;
    enter("World");
    h.seconds(3.f);  // every tile is laid out
    struct Case { const char* tile; bool star, lock; };
    for (const Case& c : {Case{"Level 0", true, false}, Case{"Level 2", true, false}, Case{"Level 3", false, false},
                          Case{"Level 4", false, true}, Case{"Level 159", false, true}}) {
        SCOPED_TRACE(c.tile);
        GameObject* tile = h.find(c.tile);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->findChild("Done")->activeSelf(), c.star);
        EXPECT_EQ(tile->findChild("Block")->activeSelf(), c.lock);
        const Color fill = tile->getComponent<engine::SpriteRenderer>()->color;
        EXPECT_EQ(fill == Constants::dotColor[1], !c.lock);
        const Color number = tile->findChild("LevelNumber")->getComponent<engine::TextRenderer>()->color;
        EXPECT_EQ(number.a, 1.f);
        if (c.lock) {
            EXPECT_GE(contrast::ratio(number, fill), 2.f);
            EXPECT_LT(contrast::ratio(number, fill), 3.5f);
            const engine::Vec3 lock = tile->findChild("Block")->transform().localPosition;
            EXPECT_GT(std::abs(lock.x) + std::abs(lock.y), 0.2f) << "the lock leaves the number free";
        } else {
            EXPECT_GE(contrast::ratio(number, fill), 3.f);
        }
    }
}
