/*
 * Measures when objects hidden by two staggered-reveal components become active. Each test fills
 * the component's list, steps frames and notes the first time each object is seen active, with -1
 * standing for not seen yet. ButtonAnimator is timed from the first frame, at which its later
 * buttons are already hidden, whereas DelayedEnabler hides its objects on creation and is timed
 * from there.
 */
#include <vector>

#include "ambient_fixture.h"
#include "motion/ambient/button_animator.h"
#include "motion/ambient/delayed_enabler.h"

namespace {

using StaggeredRevealTest = AmbientTest;

// First moment (seconds after the first frame) at which each object is active.
std::vector<double> revealTimes(AmbientRun& t, const std::vector<engine::GameObject*>& objects, float dt,
                                float until) {
    std::vector<double> times(objects.size(), -1);
    // The destroyed check comes before the active check, so a removed object is never asked for
    // its state and keeps -1.
    auto record = [&] {
        for (size_t i = 0; i < objects.size(); ++i)
            if (times[i] < 0 && !objects[i]->isDestroyed() && objects[i]->activeSelf()) times[i] = t.elapsed();
    };
    // t0 stays negative until the first frame has run, so the elapsed time is consulted only once
    // it has a starting point.
    while (t.t0 < 0 || t.elapsed() < until) {
        t.step(dt);
        record();
    }
    return times;
}

TEST(ButtonAnimatorTest, ShowsButtonsAtTenthsOfASecondAndEndsTheFrameAfter) {
    struct Case {
        float frame;
        std::vector<double> shownAt;
        double endsAt;  // the routine's last frame
    };
    // The routine waits 0.1 s after the last button too, then takes one more frame: 0.3 + 0.05 =
    // 0.35 and 0.3 + 0.1 = 0.4.
    const std::vector<Case> cases{
        {0.05f, {0, 0.1, 0.2}, 0.35},
        {0.1f, {0, 0.1, 0.2}, 0.4},
    };
    for (const Case& c : cases) {
        Harness fresh;
        std::vector<engine::GameObject*> buttons;
        for (int i = 0; i < 3; ++i) buttons.push_back(&fresh.rt.createObject("Button" + std::to_string(i)));
        auto* animator = fresh.rt.createObject("List").addComponent<ButtonAnimator>();
        // The list is filled before the first step, because that step already hides the later
        // buttons.
        for (auto* b : buttons) animator->buttonList.push_back(b);

        std::vector<double> shown(3, -1);
        double first = -1, ended = -1;
        for (int n = 0; n < 20; ++n) {
            fresh.rt.step(c.frame);
            if (first < 0) {
                first = fresh.rt.time();
                // Starts at 1 because the first button is shown on this same frame.
                for (int i = 1; i < 3; ++i) EXPECT_FALSE(buttons[size_t(i)]->activeSelf()) << "hidden at entry";
            }
            for (size_t i = 0; i < 3; ++i)
                if (shown[i] < 0 && buttons[i]->activeSelf()) shown[i] = fresh.rt.time() - first;
            // The count covers the whole runtime, so it can stand for this routine only because
            // the harness is fresh and has no other routine.
            if (ended < 0 && fresh.rt.runningRoutineCount() == 0) ended = fresh.rt.time() - first;
        }
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(shown[i], c.shownAt[i], 1e-4) << "frame " << c.frame << " button " << i;
        EXPECT_NEAR(ended, c.endsAt, 1e-4) << "frame " << c.frame;
    }
}

TEST_F(StaggeredRevealTest, ButtonAnimatorSkipsAButtonRemovedBeforeItsTurn) {
    std::vector<engine::GameObject*> buttons{&make("A"), &make("B"), &make("C")};
    auto* animator = make("List").addComponent<ButtonAnimator>();
    for (auto* b : buttons) animator->buttonList.push_back(b);
    step(0.05f);
    h.rt.destroy(buttons[1]);
    step(0.05f);
    auto times = revealTimes(*this, {buttons[0], buttons[2]}, 0.05f, 0.5f);
    // C still appears at 0.2 s: the removed button's tenth is waited out, not skipped. A was
    // active before sampling began, so its time says nothing and is not checked.
    EXPECT_NEAR(times[1], 0.2, 1e-4);
    EXPECT_TRUE(buttons[1]->isDestroyed());
    EXPECT_FALSE(errorsLogged());
}

TEST_F(StaggeredRevealTest, DelayedEnablerHidesAtCreationAndShowsOnFloatSummedDelays) {
    std::vector<engine::GameObject*> objects{&make("A"), &make("B"), &make("C"), &make("D")};
    make("Enabler").addComponent<DelayedEnabler>(std::vector<engine::ObjectRef>(objects.begin(), objects.end()));
    for (auto* o : objects) EXPECT_FALSE(o->activeSelf()) << "hidden when created";

    // Created at time 0: the first shows on the next frame, the others 0.1 s apart.
    std::vector<double> shownAt(objects.size(), -1);
    // Uses the runtime's clock, not elapsed(), since the delays count from creation; elapsed()
    // would read 0.05 s less.
    while (h.rt.time() < 0.5) {
        step(0.05f);
        for (size_t i = 0; i < objects.size(); ++i)
            if (shownAt[i] < 0 && objects[i]->activeSelf()) shownAt[i] = h.rt.time();
    }
    const std::vector<double> expected{0.05, 0.1, 0.2, 0.3};
    for (size_t i = 0; i < objects.size(); ++i) EXPECT_NEAR(shownAt[i], expected[i], 1e-4) << i;
    EXPECT_FALSE(errorsLogged());
}

TEST_F(StaggeredRevealTest, DelayedEnablerDelaysAreRunningFloatSums) {
    const std::vector<float> d = DelayedEnabler::delays(11);
    float sum = 0;
    for (size_t i = 0; i < d.size(); ++i) {
        // Exact comparison, so the delays have to come from the same repeated addition. Computing
        // 10 * 0.1f would round to exactly 1 and fail below.
        EXPECT_EQ(d[i], sum) << i;
        sum += 0.1f;
    }
    EXPECT_EQ(d[0], 0.f);
    EXPECT_NE(d[10], 1.f);  // ten float tenths are not exactly one
    EXPECT_NEAR(d[10], 1.f, 1e-6);
}

}  // namespace
