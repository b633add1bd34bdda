/*
 * Checks the timing and end states of a scale pulse, and the halo that a component spawns behind
 * its owner. One helper measures the growing and shrinking phases of a single pulse in a runtime
 * of its own, so that runs with different speeds and frame lengths can be compared. The halo tests
 * use the fixture's runtime instead: they hand a template's address to the owner's component, step
 * past one second, and find the copy under the owner's name with "Fade" appended.
 */
#include <algorithm>
#include <vector>

#include "ambient_fixture.h"
#include "motion/ambient/enable_child.h"
#include "motion/ambient/zoom_in_out.h"

namespace {

using PulseTest = AmbientTest;

// Seconds of growth and of shrinking of one pulse at frames of `frame` seconds.
struct PulseTimes {
    double grow, shrink;
};
PulseTimes pulse(float speed, float frame) {
    Harness fresh;
    engine::GameObject& go = fresh.rt.createObject("Pulse");
    go.transform().localScale = {3, 3, 1};
    auto* zoom = go.addComponent<ZoomInOut>();
    zoom->destinationScaleForward = 1.5f;
    zoom->destinationScaleBackward = 1;
    zoom->speed = speed;
    fresh.rt.step(frame);
    EXPECT_EQ(go.transform().localScale, engine::Vec3(0, 0, 1)) << "starts from nothing";
    // The first frame only puts the scale at zero, so the clock is read after it and that frame
    // counts towards neither phase.
    const double start = fresh.rt.time();
    double grown = -1;
    // The cap ends the loop if the pulse never finishes; the enabled() check below then fails
    // instead of the test hanging.
    for (int i = 0; i < 2000 && zoom->enabled(); ++i) {
        fresh.rt.step(frame);
        EXPECT_EQ(go.transform().localScale.z, 1);
        // Latches the first frame on which the pulse is seen shrinking; -1 means not seen yet.
        if (grown < 0 && zoom->shrinkDown) grown = fresh.rt.time() - start;
    }
    EXPECT_FALSE(zoom->enabled()) << "one pulse without loop";
    EXPECT_EQ(go.transform().localScale, engine::Vec3(1, 1, 1));
    return {grown, fresh.rt.time() - start - grown};
}

TEST(ZoomInOutTest, GrowsForOneSecondWhateverTheSpeedAndShrinksInOneOverSpeed) {
    // Frames of 1/8 s: the weight steps by 1/8 and the scale lands exactly when it reaches 1.
    struct Case {
        float speed;
        double shrink;
    };
    // Speed 4 shrinks in 1/4 s, which is two frames of 0.125 s; speed 1 needs eight frames.
    for (const Case& c : std::vector<Case>{{4, 0.25}, {2, 0.5}, {1, 1.0}}) {
        PulseTimes t = pulse(c.speed, 0.125f);
        EXPECT_NEAR(t.grow, 1.0, 1e-6) << "speed " << c.speed;
        EXPECT_NEAR(t.shrink, c.shrink, 1e-6) << "speed " << c.speed;
    }
    // At 60 frames a second the scale meets its target in floats before the
    // weight reaches 1; the growth still does not depend on the speed.
    const PulseTimes slow = pulse(1, 1 / 60.f), fast = pulse(10, 1 / 60.f);
    // Exact equality is possible because both runs add up the same frame times and turn round on
    // the same frame.
    EXPECT_EQ(slow.grow, fast.grow);
    EXPECT_LE(slow.grow, 1.0 + 1e-6);
    EXPECT_LE(fast.shrink, 0.1 + 1 / 60.0);
    EXPECT_LT(fast.shrink, slow.shrink);
}

TEST_F(PulseTest, ALoopingPulseGrowsAgainFromItsRestingSize) {
    engine::GameObject& go = make("Pulse");
    auto* zoom = go.addComponent<ZoomInOut>();
    zoom->destinationScaleForward = 2;
    zoom->speed = 4;
    zoom->loop = true;
    float lowAfterFirst = 10;
    bool grewAgain = false;
    for (int i = 0; i < 300; ++i) {
        step(0.01f);
        // The first pulse grows for 1 s and shrinks for 1/4 s, so samples after 1.3 s leave out
        // its start from zero.
        if (elapsed() > 1.3) lowAfterFirst = std::min(lowAfterFirst, go.transform().localScale.x);
        if (elapsed() > 1.3 && go.transform().localScale.x == 2) grewAgain = true;
    }
    EXPECT_TRUE(zoom->enabled());
    EXPECT_FLOAT_EQ(lowAfterFirst, 1);  // never back to nothing
    EXPECT_TRUE(grewAgain);
}

engine::Template haloTemplate() {
    return {"Halo", [](engine::GameObject& root) {
                root.addComponent<engine::SpriteRenderer>();
                auto* zoom = root.addComponent<ZoomInOut>();
                zoom->speed = 4;
                zoom->loop = true;
            }};
}

TEST_F(PulseTest, EnableChildMakesAHaloBehindItsOwnerAfterOneSecond) {
    // The component is given a pointer, so the template has to outlive the frame on which the halo
    // is made.
    const engine::Template halo = haloTemplate();
    engine::GameObject& owner = make("Level 3");
    owner.transform().setPosition({1, 2, 0.5f});
    owner.transform().setRotationZ(15);
    owner.transform().localScale = {0.8f, 0.8f, 1};
    owner.addComponent<engine::SpriteRenderer>()->color = {0.9f, 0.3f, 0.4f, 1};
    auto* enabler = owner.addComponent<EnableChild>();
    enabler->child = &halo;
    // Starts the elapsed clock. The loop below then stops at 0.9 s; its limit lies midway between
    // two frames, so rounding cannot change the number of steps.
    step(0.1f);
    while (elapsed() < 0.85) step(0.1f);
    EXPECT_EQ(h.find("Level 3Fade"), nullptr) << "not before one second";
    step(0.1f);
    engine::GameObject* made = h.find("Level 3Fade");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, enabler->halo());
    EXPECT_EQ(made->parent(), nullptr);
    // Same x and y as the owner, with z moved from 0.5 to 10.5.
    EXPECT_EQ(made->transform().position(), engine::Vec3(1, 2, 10.5f));
    EXPECT_FLOAT_EQ(made->transform().rotationZ(), 15);
    // The owner's red, green and blue are kept, while alpha becomes 128/255.
    EXPECT_EQ(made->getComponent<engine::SpriteRenderer>()->color, engine::Color(0.9f, 0.3f, 0.4f, 0.5019608f));
    auto* zoom = made->getComponent<ZoomInOut>();
    // 1.36 is 1.7 times the owner's scale of 0.8, and the halo shrinks back to 0.8 itself.
    EXPECT_FLOAT_EQ(zoom->destinationScaleForward, 1.36f);
    EXPECT_FLOAT_EQ(zoom->destinationScaleBackward, 0.8f);
    EXPECT_TRUE(zoom->loop);
}

// The halo has no parent, so hiding, showing and destroying it cannot come from the object
// hierarchy.
TEST_F(PulseTest, TheHaloGoesWithItsOwner) {
    const engine::Template halo = haloTemplate();
    engine::GameObject& owner = make("Tile");
    owner.addComponent<engine::SpriteRenderer>();
    owner.addComponent<EnableChild>()->child = &halo;
    for (int i = 0; i < 15; ++i) step(0.1f);
    engine::GameObject* made = h.find("TileFade");
    ASSERT_NE(made, nullptr);
    owner.setActive(false);
    EXPECT_FALSE(made->activeSelf());
    owner.setActive(true);
    EXPECT_TRUE(made->activeSelf());
    h.rt.destroy(owner);
    step(0.1f);
    step(0.1f);
    EXPECT_TRUE(made->isDestroyed());
    EXPECT_FALSE(errorsLogged());
}

TEST_F(PulseTest, AnOwnerRemovedBeforeItsHaloAppearsMakesNone) {
    const engine::Template halo = haloTemplate();
    engine::GameObject& owner = make("Tile");
    owner.addComponent<EnableChild>()->child = &halo;
    step(0.1f);
    h.rt.destroy(owner);
    // Two more seconds pass, twice the delay, so a late halo would be noticed.
    for (int i = 0; i < 20; ++i) step(0.1f);
    EXPECT_EQ(h.find("TileFade"), nullptr);
    EXPECT_FALSE(errorsLogged());
}

}  // namespace
