/*
 * Follows a singleton through its life: found on screen or created on first use, cached
 * afterwards, and refused once it has been destroyed. The tests tell these paths apart by the
 * returned pointer and by the lines in the Harness log. Since the state behind Instance is static,
 * a new Harness has to start it afresh.
 */
#include "corvane/singleton.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace {
// The class passes itself to the base template, so Instance returns a Jukebox pointer and the
// state belongs to this type.
class Jukebox : public Corvane::Singleton<Jukebox> {};
}  // namespace

TEST(Singleton, CreatesARunWideInstanceOnceWhenNoneExists) {
    Harness h;
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "(singleton) Jukebox");
    EXPECT_TRUE(made->gameObject().survivesScreenChange());
    EXPECT_TRUE(h.log.containsSubstring("(singleton) Jukebox"));
    size_t lines = h.log.lines().size();
    EXPECT_EQ(Jukebox::Instance(), made);
    EXPECT_EQ(h.log.lines().size(), lines);  // cached: nothing more logged
}

TEST(Singleton, UsesTheInstanceOfTheScreenAndComplainsAboutTwo) {
    Harness h;
    engine::GameObject& a = h.rt.createObject("Player A");
    Jukebox* first = a.addComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_TRUE(h.log.contains("[Singleton] Using instance already created: Player A"));
}

TEST(Singleton, MoreThanOneLogsAnError) {
    Harness h;
    Jukebox* first = h.rt.createObject("One").addComponent<Jukebox>();
    h.rt.createObject("Two").addComponent<Jukebox>();
    // Two instances are reported, but the call still returns the first one instead of null.
    EXPECT_EQ(Jukebox::Instance(), first);
    EXPECT_TRUE(h.log.contains(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
        "scene might fix it."));
}

TEST(Singleton, AfterDestructionNoNewInstanceIsMadeUntilTheNextRun) {
    {
        Harness h;
        Jukebox* made = Jukebox::Instance();
        h.rt.destroy(made->gameObject());
        // Stepping a frame lets the destruction be carried out before Instance is asked again.
        h.frames(1);
        EXPECT_EQ(Jukebox::Instance(), nullptr);
        EXPECT_TRUE(h.log.contains("[Singleton] Instance 'Jukebox' already destroyed on application quit. Won't "
                                   "create again - returning null."));
        // The null return alone would not show that no replacement object was left behind.
        EXPECT_EQ(h.rt.find("(singleton) Jukebox"), nullptr);
    }
    // The first Harness has ended with its block, so this one is a separate run and the refusal
    // must not carry over.
    Harness next;
    EXPECT_NE(Jukebox::Instance(), nullptr);
}
