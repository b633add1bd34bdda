/*
 * Checks how a list of argument strings becomes a set of options, or is refused with a message.
 * The tests go through the local parse helper, which hides the error string unless a caller asks
 * for it. The first covers accepted values and the defaults of an empty list; the second runs a
 * table of refused lists, each paired with a piece of the message it must produce.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {
std::optional<AppOptions> parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
    std::string error;
    auto o = parseCommandLine(args, error);
    if (errorOut) *errorOut = error;
    return o;
}
}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    auto o = parse({"--headless", "--script", "s.txt", "--data-dir", "/tmp/d", "--seed", "4294967295", "--quick-load", "--ads",
                    "--editor", "--export", "solutions", "--export-dir", "out", "--width", "720", "--height", "1280"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless && o->quickLoad && o->ads && o->editor);
    EXPECT_EQ(o->script, "s.txt");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    // The largest unsigned 32-bit value, 2^32 - 1, so reading the seed through a signed 32-bit
    // integer would fail here.
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->exportMode, "solutions");
    EXPECT_EQ(o->exportDir, "out");
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_TRUE(o->sizeGiven);  // the window opens at this size, whatever the display

    auto d = parse({});
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->headless || d->editor || d->quickLoad || d->seed || d->dataDir || d->frames);
    EXPECT_EQ(d->width, 540);
    EXPECT_EQ(d->height, 960);
    EXPECT_FALSE(d->sizeGiven);  // the default: fitted to a small display
    EXPECT_TRUE(parse({"--height", "700"})->sizeGiven);
    // Zero is a frame count the parser accepts, and together with --headless it is enough without
    // a script.
    EXPECT_EQ(parse({"--headless", "--frames", "0"})->frames, 0);
}

TEST(CommandLine, RejectsBadCommandLinesWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
        {{"--width", "10"}, "--width needs a whole number from 90"},
        {{"--export", "everything"}, "--export takes levels or solutions"},
        {{"--script", "s.txt"}, "add --headless"},
        {{"--frames", "3"}, "add --headless"},
        {{"--headless", "--frames", "3", "--script", "s.txt"}, "do not go together"},
        {{"--headless"}, "--headless needs --script FILE or --frames N"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--write-icon", "i.png", "--icon-size", "8"}, "--icon-size needs a whole number from 16"},
        {{"--write-icon"}, "--write-icon needs a value"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, &error)) << c.reason;
        // Only part of the message is looked for, so the wording around it may change without
        // breaking the table.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}
