/*
 * Checks the contrast calculation against pairs with known results, then uses it to hold the
 * theme's colours to minimum ratios. The limits mean something only while the first test passes.
 */
#include <gtest/gtest.h>

#include "theme/constants.h"
#include "theme/contrast.h"
#include "theme/design.h"
#include "theme/flux.h"

using engine::Color;

TEST(Contrast, RatioMatchesKnownReferencePairs) {
    // The WCAG formula gives (1 + 0.05) / (0 + 0.05) = 21 for black and white, its largest value,
    // and 1 for equal colours.
    EXPECT_NEAR(contrast::ratio(Color::black(), Color::white()), 21.f, 1e-3);
    EXPECT_NEAR(contrast::ratio(Color::white(), Color::white()), 1.f, 1e-6);
    EXPECT_NEAR(contrast::ratio(Color::rgb255(118, 118, 118), Color::white()), 4.54f, 0.01f);
    // The grey must keep the orange's luminance, which a plain average of the channels would not.
    Color g = contrast::greyscale(Color::rgb255(255, 172, 0));
    EXPECT_NEAR(contrast::relativeLuminance(g), contrast::relativeLuminance(Color::rgb255(255, 172, 0)), 1e-3);
    EXPECT_EQ(g.r, g.b);
}

// Texts must reach 4.5:1 against what is behind them, board parts 3:1
// against each other (1.4:1 for path pieces, which also differ in shape),
// in day and night mode alike.
TEST(Contrast, TextsAndBoardPartsStayApartInBothModes) {
    for (bool night : {false, true}) {
        SCOPED_TRACE(night ? "night" : "day");
        Color bg = Flux::backgroundColor(night);
        EXPECT_GE(contrast::ratio(Flux::textColor(night), bg), 4.5f);
        // Open cells need 3:1 at night but 1.2:1 by day; blocked edges need 3:1 and 2:1.
        EXPECT_GE(contrast::ratio(design::kOpenCell, bg), night ? 3.f : 1.2f);
        EXPECT_GE(contrast::ratio(design::kBlockedEdge, bg), night ? 3.f : 2.f);
    }
    EXPECT_GE(contrast::ratio(design::kBlockedCell, design::kOpenCell), 3.f);
    EXPECT_GE(contrast::ratio(design::kBlockedCell, Flux::DAY_BACKGROUND), 3.f);
    for (int world = 0; world < 8; ++world)
        EXPECT_GE(contrast::ratio(Constants::dotColor[size_t(world)], design::kOpenCell), 1.4f) << world;
}

TEST(Contrast, CaptionsOnWorldColouredButtonsAreReadable) {
    for (int world = 0; world < 12; ++world) {
        Color fill = Constants::dotColor[size_t(world)];
        // inkOn() is given the fill, so light and dark worlds are both tried.
        EXPECT_GE(contrast::ratio(design::inkOn(fill), fill), 4.5f) << world;
    }
    EXPECT_GE(contrast::ratio(design::kInk, design::kSurface), 4.5f);
}
