/*
 * Compares time, number and text formatting with exact expected strings. The two number formatters
 * are also called through HelperUtils, which has to give the same results as FormatExtensions. No
 * Harness is needed, as the functions work on their arguments alone.
 */
#include <gtest/gtest.h>

#include "corvane/extensions/format_extensions.h"
#include "corvane/extensions/string_extensions.h"
#include "corvane/helper_utils.h"

using Corvane::Extensions::FormatExtensions;
using Corvane::Extensions::StringExtensions;

TEST(FormatExtensions, FormattedTimeCutsTheFractionAndNeverWrapsMinutes) {
    // 59.99 stays at 00:59 where rounding would show 01:00, and 6000 seconds give three minute
    // digits because there is no hours field.
    const std::pair<float, const char*> cases[] = {
        {0, "00:00"}, {75.9f, "01:15"}, {59.99f, "00:59"}, {3600, "60:00"}, {6000, "100:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(FormatExtensions::getFormattedTime(seconds), text) << seconds;
    EXPECT_EQ(HelperUtils::getFormattedTime(75.9f), "01:15");
}

TEST(FormatExtensions, NormalizedIntegerPadsOnTheMagnitudeAndNeverCuts) {
    struct Case {
        int num, digits;
        const char* text;
    };
    // Zeros go in front of the sign: -5 has one digit, so width 2 adds one zero and gives "0-5".
    // The lowest int has ten digits but no positive int counterpart, so its magnitude needs a
    // wider type.
    const Case cases[] = {
        {5, 2, "05"},  {0, 3, "000"}, {123, 2, "123"}, {12, 2, "12"},
        {-5, 2, "0-5"}, {-12, 2, "-12"}, {7, 0, "7"},  {-2147483647 - 1, 12, "00-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatExtensions::getNormalizedInteger(c.num, c.digits), c.text) << c.num;
        EXPECT_EQ(HelperUtils::getNormalizedInteger(c.num, c.digits), c.text);
    }
}

TEST(StringExtensions, CleanupDecodesEntitiesAndLineTagsThenCollapsesBlanksOnce) {
    EXPECT_EQ(StringExtensions::Cleanup("  Gr&uuml;&szlig;e&raquo;<br />Stra&szlig;e  "), "Grüße»\nStraße");
    EXPECT_EQ(StringExtensions::Cleanup("&Auml;&Ouml;&Uuml;&auml;&ouml;&laquo;"), "ÄÖÜäö«");
    EXPECT_EQ(StringExtensions::Cleanup("a<br>b<br/>c<br >d"), "a\nb\nc\nd");
    // One pass: four blanks become two, three become two.
    EXPECT_EQ(StringExtensions::Cleanup("a    b   c"), "a  b  c");
}

TEST(StringExtensions, TruncateKeepsWholeCharacters) {
    EXPECT_EQ(StringExtensions::Truncate("", 3), "");
    EXPECT_EQ(StringExtensions::Truncate("abc", 3), "abc");
    EXPECT_EQ(StringExtensions::Truncate("abcdef", 3), "abc");
    // The limit counts characters, not bytes. Each of these letters takes two bytes in UTF-8, so a
    // byte cut at 2 would leave only the first.
    EXPECT_EQ(StringExtensions::Truncate("äöüß", 2), "äö");
    EXPECT_EQ(StringExtensions::Truncate("abc", 0), "");
}
