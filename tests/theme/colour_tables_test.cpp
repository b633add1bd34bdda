/*
 * Pins the theme's tables and helpers to literal values, so a change to a colour, name or default
 * link has to be made here too. The colour tables and the hex parser are used without a runtime,
 * while the sprite lookup and the links, which are settings, get a Harness first.
 */
#include <gtest/gtest.h>

#include "engine/errors.h"
#include "support/harness.h"
#include "theme/color_extensions.h"
#include "theme/color_name.h"
#include "theme/constants.h"

using engine::Color;
using Corvane::Extensions::ColorExtensions;

TEST(ColourTables, WorldColoursAreTheirEightBitValuesOver255) {
    const int bytes[12][3] = {{233, 76, 111}, {250, 105, 0},  {40, 171, 227}, {27, 192, 136},
                              {255, 172, 0},  {220, 64, 59},  {91, 177, 47},  {235, 101, 160},
                              {155, 83, 156}, {140, 105, 84}, {191, 175, 128}, {89, 50, 60}};
    for (int i = 0; i < 12; ++i) {
        const Color& c = Constants::dotColor[size_t(i)];
        // The float comparison allows a few units of rounding; 233 / 255, for example, is about
        // 0.9137.
        EXPECT_FLOAT_EQ(c.r, bytes[i][0] / 255.f) << i;
        EXPECT_FLOAT_EQ(c.g, bytes[i][1] / 255.f) << i;
        EXPECT_FLOAT_EQ(c.b, bytes[i][2] / 255.f) << i;
        EXPECT_EQ(c.a, 1.f) << i;
        EXPECT_EQ(Constants::getColorFor(static_cast<ColorName>(i)), c) << i;
    }
    // 12 and -1 lie just past either end of the table and give black instead of an error.
    EXPECT_EQ(Constants::getColorFor(static_cast<ColorName>(12)), Color::black());
    EXPECT_EQ(Constants::getColorFor(static_cast<ColorName>(-1)), Color::black());
    // There are fewer names than colours, so indices 10 and 11 are valid for dotColor but not for
    // worldName.
    EXPECT_EQ(Constants::worldName.size(), 10u);
    EXPECT_EQ(Constants::worldName[9], "World 10");
}

TEST(ColourTables, StudioPaletteKeepsThe299EntryAndConvertsWithOpaqueAlpha) {
    // The table holds undivided values, alpha included. getSotStudioColor() divides them by 255
    // without clamping, so 299 becomes about 1.17 and alpha 255 becomes 1.
    EXPECT_EQ(Constants::dotStudioColor[2], Color(299, 299, 299, 255));
    EXPECT_EQ(Constants::dotStudioColor[63], Color(70, 70, 85, 255));
    Color bright = Constants::getSotStudioColor(2);
    EXPECT_FLOAT_EQ(bright.r, 299 / 255.f);
    EXPECT_GT(bright.g, 1.f);
    EXPECT_EQ(bright.a, 1.f);
    EXPECT_EQ(Constants::getSotStudioColor(1), Color(166 / 255.f, 52 / 255.f, 44 / 255.f, 1));
    // Repeated entries stay repeated.
    EXPECT_EQ(Constants::dotStudioColor[41], Constants::dotStudioColor[43]);
    EXPECT_EQ(Constants::dotStudioColor[27], Constants::dotStudioColor[34]);
    // Index 63 is the last entry, so 64 is the first to throw; unlike getColorFor(), there is no
    // fallback colour.
    EXPECT_THROW(Constants::getSotStudioColor(64), engine::IndexOutOfRangeException);
}

TEST(ColourTables, DotShapeSpriteNamesPadIndicesBelowTen) {
    EXPECT_EQ(Constants::spriteNameOfIndex(3), "DotShape_03");
    // 9 and 10 sit on both sides of the point where the padding zero stops.
    EXPECT_EQ(Constants::spriteNameOfIndex(9), "DotShape_09");
    EXPECT_EQ(Constants::spriteNameOfIndex(10), "DotShape_10");
    EXPECT_EQ(Constants::spriteNameOfIndex(12), "DotShape_12");
    Harness h;
    try {
        Constants::getSpriteOfIndex(987);
        FAIL() << "an unknown shape must raise";
    } catch (const engine::MissingReferenceException& e) {
        EXPECT_STREQ(e.what(), "Sprite: DotShape_987 not found");
    }
}

TEST(ColourTables, LinksAreSettingsWithBuiltInDefaults) {
    Harness h;
    EXPECT_EQ(Constants::FACEBOOK_PAGE(), "http://");
    EXPECT_EQ(Constants::TWITTER_PAGE(), "https://");
    EXPECT_EQ(Constants::LINKEDIN_PAGE(), "https://");
    EXPECT_EQ(Constants::PRIVACY_POLICY_URL(), "http://");
    h.prefs().setString(Constants::STORE_URL_LINK.key, "https://store.example/tessaline");
    EXPECT_EQ(Constants::STORE_URL(), "https://store.example/tessaline");
    // Setting the store link leaves this one at its default, so the two do not share a key.
    EXPECT_EQ(Constants::DEVELOPER_PAGE(), "http://");
}

TEST(ColorExtensionsTest, FromHexReadsThreeBytePairs) {
    EXPECT_EQ(ColorExtensions::fromHex("E94C6F"), Color::rgb255(233, 76, 111));
    EXPECT_EQ(ColorExtensions::fromHex("e94c6f"), Color::rgb255(233, 76, 111));
    EXPECT_EQ(ColorExtensions::fromHex("00ff00AA"), Color(0, 1, 0, 1));  // characters past six are ignored
    EXPECT_EQ(ColorExtensions::WithAlpha(Color::rgb255(1, 2, 3), 0.25f), Color::rgb255(1, 2, 3, 0.25f));
}

TEST(ColorExtensionsTest, FromHexRejectsShortAndNonHexText) {
    // "#E94C" has five characters and also a bad first pair; the exception type shows that the
    // length is checked before any digit is.
    for (const char* shortText : {"", "E94C6", "#E94C"})
        EXPECT_THROW(ColorExtensions::fromHex(shortText), engine::IndexOutOfRangeException) << shortText;
    // These are long enough to be parsed. "#E94C6F" fails at the pair "#E", "12 456" at " 4" and
    // "0000-1" at "-1", so neither signs nor spaces pass as part of a number.
    for (const char* badPair : {"#E94C6F", "GG0000", "12 456", "0000-1"})
        EXPECT_THROW(ColorExtensions::fromHex(badPair), engine::FormatException) << badPair;
}
