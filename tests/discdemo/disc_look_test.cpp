// The disc demo's look: the four pie colours stay apart on a greyscale
// screen, each pie colour has its own mark, and the disc plate reads on the
// day and the night background.
#include <algorithm>
#include <cmath>
#include <set>

#include "art/art.h"
#include "art/sprites.h"
#include "disc_fixture.h"
#include "progress/pref.h"
#include "screens/spindra_demo/disc_palette.h"
#include "theme/color_config.h"
#include "theme/contrast.h"
#include "theme/flux.h"

namespace {

TEST_F(DiscDemoTest, PieColoursDifferInLightnessAndPaintThePies) {
    enterDemo(0);
    ColorConfig* config = ColorConfig::getInstance();
    ASSERT_NE(config, nullptr);
    std::vector<float> lightness;
    for (int k = 0; k < 4; ++k)
        lightness.push_back(contrast::relativeLuminance(contrast::greyscale(config->getColor(ColorType(k)))));
    std::sort(lightness.begin(), lightness.end());
    for (size_t i = 1; i < lightness.size(); ++i)
        EXPECT_GE((lightness[i] + 0.05f) / (lightness[i - 1] + 0.05f), 1.7f) << "pie lightness " << i;
    // Each pie is painted in its colour's sprite and colour.
    h.seconds(1);
    for (DiscManager* d : discs())
        for (int pie = 0; pie < 4; ++pie) {
            auto* sprite = d->gameObject().findChild("Pie:" + std::to_string(pie))->getComponent<engine::SpriteRenderer>();
            const int colour = d->pieColor[size_t(pie)];
            EXPECT_EQ(sprite->color, config->getColor(ColorType(colour)));
            ASSERT_NE(sprite->sprite, nullptr);
            EXPECT_EQ(sprite->sprite->name, art::discPieSpriteName(colour));
        }
}

// The marks differ, so the painted pies differ in what they cover and how
// light they are even where two colours came out alike.
TEST(DiscLook, EachPieColourCarriesItsOwnMark) {
    art::registerAll();
    std::set<long long> signatures;
    for (int colour = 0; colour < 4; ++colour) {
        engine::SpriteRef sprite = engine::SpriteLibrary::find(art::discPieSpriteName(colour));
        ASSERT_NE(sprite, nullptr) << colour;
        engine::Canvas canvas(96, 96);
        sprite->painter(canvas);
        long long light = 0;
        for (uint32_t px : canvas.pixels()) {
            const long long a = (px >> 24) & 0xff, g = (px >> 8) & 0xff;
            light += a * g / 255;
        }
        signatures.insert(light / 64);  // coarse, so anti-aliasing noise does not count
    }
    EXPECT_EQ(signatures.size(), 4u);
}

TEST(DiscLook, PlateAndPiesReadOnBothBackgrounds) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        const engine::Color bg = Flux::backgroundColor(night);
        const engine::Color plate = night ? disc_palette::kPlateNight : disc_palette::kPlateDay;
        EXPECT_GE(contrast::ratio(plate, bg), 2.5f);
        // The darkest pie keeps its edge against the plate it stands on.
        EXPECT_GE(contrast::ratio(disc_palette::kPiePurple, plate), 3.f);
    }
}

}  // namespace

namespace {

// The largest board stays inside the view and clear of the rows above it
// and the store control below it, whatever the window's shape.
TEST_F(DiscDemoTest, LargestBoardFitsBetweenTheBarsAtEveryWindowShape) {
    for (auto [w, hgt] : {std::pair{540, 960}, {720, 960}, {540, 1260}, {960, 540}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
        h.rt.camera().setViewport(w, hgt);
        enterDemo(197);
        h.seconds(1.5f);
        const engine::Camera& cam = h.rt.camera();
        const float halfW = cam.visibleWorldWidth() / 2;
        const float rowBottom = h.find("Budgets")->transform().position().y - 0.15f;
        engine::GameObject* store = h.find(GameplayManager::OPEN_SPINDRA);
        ASSERT_NE(store, nullptr);
        const float storeTop = store->transform().position().y + 0.4f;
        ASSERT_EQ(discs().size(), 61u);
        for (DiscManager* d : discs()) {
            const engine::Vec3 p = d->transform().position();
            const float r = 0.64f * d->transform().lossyScale().x;
            EXPECT_LE(std::abs(p.x) + r, halfW) << d->name();
            EXPECT_LE(p.y + r, rowBottom) << d->name();
            EXPECT_GE(p.y - r, storeTop) << d->name();
        }
    }
}

}  // namespace
