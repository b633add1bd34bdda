#pragma once
#include <set>
#include <vector>

#include "engine/math.h"

namespace engine {

// Keys the runtime reports. Letters are the keys as labelled (the
// keyboard's layout applied); Ctrl is either control key, a modifier that is
// read as held. Shift (either shift key) likewise.
enum class Key { Back, Left, Right, Up, Down, Enter, Space, Backspace, W, A, S, D, H, Z, Ctrl, Tab, Shift };
// Buttons of a game controller, by their place on a standard pad (A the
// bottom face button, B the right one, X the left, Y the top). The left
// stick pushed well over in a direction counts as that d-pad button.
enum class PadButton { A, B, X, Y, Start, Up, Down, Left, Right };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels, bottom-left origin
    TouchPhase phase = TouchPhase::Began;
};

// How the platform reports pointers: on a touch device the primary pointer is
// also touch 0; the desktop editor kind has a mouse only.
enum class PlatformKind { TouchDevice, DesktopEditor };

// Input as seen by one frame. Backends queue raw events between frames; the
// runtime folds them into this state at the start of each frame, so "went
// down this frame" is true for exactly one frame per press.
class Input {
public:
    // Raw events (pixels, bottom-left origin).
    void pointerDown(Vec2 pixel);
    void pointerMove(Vec2 pixel);
    void pointerUp(Vec2 pixel);
    void keyDown(Key k);
    void keyUp(Key k);
    void padDown(PadButton b);
    void padUp(PadButton b);

    void beginFrame(PlatformKind kind);
    // The press in progress, if any, is reported no further: not held, no
    // touch, no release. It ends unseen when the pointer is lifted, and the
    // next press is reported as usual. The runtime calls this when it enters
    // a screen, so a press belongs to the screen it began on.
    void abandonPress();

    // While quiet, this frame's presses, releases, touches and keys going
    // down are not reported (what is held, and where the pointer is, still
    // are). The runtime is quiet for the first ticks of objects made during
    // the frame: its input was for the objects that were there.
    void setQuiet(bool quiet) { quiet_ = quiet; }

    bool pointerHeld() const { return held_; }
    bool pointerPressedThisFrame() const { return pressed_ && !quiet_; }
    bool pointerReleasedThisFrame() const { return released_ && !quiet_; }
    Vec2 pointerPosition() const { return position_; }

    int touchCount() const { return int(touches().size()); }
    const Touch& touch(int i) const { return touches().at(size_t(i)); }
    const std::vector<Touch>& touches() const { return quiet_ ? noTouches_ : touches_; }

    bool keyDownThisFrame(Key k) const { return !quiet_ && keysDown_.count(k) > 0; }
    bool keyHeld(Key k) const { return keysHeld_.count(k) > 0; }
    bool padDownThisFrame(PadButton b) const { return !quiet_ && padsDown_.count(b) > 0; }

private:
    struct Event {
        enum Kind { Down, Move, Up, KeyDown, KeyUp, PadDown, PadUp } kind;
        Vec2 pos;
        Key key = Key::Back;
        PadButton pad = PadButton::A;
    };
    std::vector<Event> queue_;
    bool held_ = false, pressed_ = false, released_ = false;
    bool abandoned_ = false;  // the pointer is down on a press no one is told about
    Vec2 position_;
    std::vector<Touch> touches_;
    const std::vector<Touch> noTouches_;
    bool quiet_ = false;
    std::set<Key> keysDown_, keysHeld_;
    std::set<PadButton> padsDown_, padsHeld_;
};

}  // namespace engine
