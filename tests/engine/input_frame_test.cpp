/*
 * Feeds raw pointer and key events to an Input and checks what a frame reads back as pressed,
 * held, released and touch phases. Events sent between two frames show only after the next frame()
 * call, which runs beginFrame with the platform kind. One-frame flags last until the frame() after
 * that, so the tests alternate events, frame() and checks. Abandoning a press is the exception,
 * since it shows without a frame.
 */
#include <gtest/gtest.h>

#include "engine/input.h"

using namespace engine;

namespace {
struct FrameInput {
    Input in;
    // Passed again on each frame() call, so a test may change it after construction. TouchDevice
    // is what makes the pointer also appear as touch 0.
    PlatformKind kind = PlatformKind::TouchDevice;
    void frame() { in.beginFrame(kind); }
};
}  // namespace

TEST(InputFrames, PressAndReleaseEachLastExactlyOneFrame) {
    FrameInput f;
    f.in.pointerDown({10, 20});
    f.frame();
    EXPECT_TRUE(f.in.pointerPressedThisFrame());
    EXPECT_TRUE(f.in.pointerHeld());
    EXPECT_EQ(f.in.pointerPosition(), Vec2(10, 20));
    f.frame();
    EXPECT_FALSE(f.in.pointerPressedThisFrame());
    EXPECT_TRUE(f.in.pointerHeld());
    // The release carries its own position, with no move before it, and the next frame must report
    // (11, 21) rather than the press point (10, 20).
    f.in.pointerUp({11, 21});
    f.frame();
    EXPECT_TRUE(f.in.pointerReleasedThisFrame());
    EXPECT_FALSE(f.in.pointerHeld());
    EXPECT_EQ(f.in.pointerPosition(), Vec2(11, 21));
    f.frame();
    EXPECT_FALSE(f.in.pointerReleasedThisFrame());
}

TEST(InputFrames, PrimaryPointerIsTouchZeroWithPhasesOnATouchDevice) {
    FrameInput f;
    f.in.pointerDown({5, 5});
    f.frame();
    ASSERT_EQ(f.in.touchCount(), 1);
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Began);
    f.frame();
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Stationary);
    f.in.pointerMove({6, 5});
    f.frame();
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(f.in.touch(0).position, Vec2(6, 5));
    f.in.pointerUp({6, 5});
    f.frame();
    // The ended touch still counts for this one frame, so that Ended can be read; the count falls
    // to 0 on the next.
    ASSERT_EQ(f.in.touchCount(), 1);
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Ended);
    f.frame();
    EXPECT_EQ(f.in.touchCount(), 0);
}

TEST(InputFrames, DesktopEditorHasThePointerButNoTouches) {
    FrameInput f;
    f.kind = PlatformKind::DesktopEditor;
    f.in.pointerDown({5, 5});
    f.frame();
    EXPECT_TRUE(f.in.pointerPressedThisFrame());
    EXPECT_EQ(f.in.touchCount(), 0);
}

TEST(InputFrames, KeyIsDownForOneFramePerPressEvenWhileHeld) {
    FrameInput f;
    f.in.keyDown(Key::Back);
    f.frame();
    EXPECT_TRUE(f.in.keyDownThisFrame(Key::Back));
    EXPECT_FALSE(f.in.keyDownThisFrame(Key::Left));
    f.in.keyDown(Key::Back);  // auto-repeat while held
    f.frame();
    EXPECT_FALSE(f.in.keyDownThisFrame(Key::Back));
    EXPECT_TRUE(f.in.keyHeld(Key::Back));
    // The release gets a frame of its own, after which a keyDown is a new press and not a repeat.
    f.in.keyUp(Key::Back);
    f.frame();
    f.in.keyDown(Key::Back);
    f.frame();
    EXPECT_TRUE(f.in.keyDownThisFrame(Key::Back)) << "a new press after release counts again";
}

TEST(InputFrames, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
    // A quick click or a trackpad tap can deliver both events between two
    // frames; the release waits a frame so the press and the touch's end
    // are both seen.
    FrameInput f;
    f.in.pointerDown({3, 4});
    f.in.pointerUp({3, 4});
    f.frame();
    EXPECT_TRUE(f.in.pointerPressedThisFrame());
    EXPECT_TRUE(f.in.pointerHeld());
    EXPECT_FALSE(f.in.pointerReleasedThisFrame());
    ASSERT_EQ(f.in.touchCount(), 1);
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Began);
    f.frame();
    EXPECT_TRUE(f.in.pointerReleasedThisFrame());
    EXPECT_FALSE(f.in.pointerHeld());
    ASSERT_EQ(f.in.touchCount(), 1);
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Ended);
    f.frame();
    EXPECT_EQ(f.in.touchCount(), 0);
}

TEST(InputFrames, AnAbandonedPressIsNeitherHeldNorReleasedAndTheNextPressIsSeen) {
    FrameInput f;
    f.in.pointerDown({5, 5});
    f.frame();
    f.in.abandonPress();  // a screen change
    EXPECT_FALSE(f.in.pointerHeld());
    EXPECT_EQ(f.in.touchCount(), 0);
    // The finger is still down after the abandoned press, so its later move and release must not
    // bring the press back or report a release. Only a new pointerDown starts one.
    f.in.pointerMove({9, 5});
    f.frame();
    EXPECT_FALSE(f.in.pointerHeld());
    EXPECT_EQ(f.in.touchCount(), 0);
    f.in.pointerUp({9, 5});
    f.frame();
    EXPECT_FALSE(f.in.pointerReleasedThisFrame());
    EXPECT_EQ(f.in.touchCount(), 0);
    f.in.pointerDown({7, 7});
    f.frame();
    EXPECT_TRUE(f.in.pointerPressedThisFrame());
    ASSERT_EQ(f.in.touchCount(), 1);
    EXPECT_EQ(f.in.touch(0).phase, TouchPhase::Began);
    f.in.pointerUp({7, 7});
    f.frame();
    EXPECT_TRUE(f.in.pointerReleasedThisFrame());
}
