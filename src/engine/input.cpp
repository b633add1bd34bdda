#include "engine/input.h"

#include <cstddef>

namespace engine {

void Input::pointerDown(Vec2 p) { queue_.push_back({Event::Down, p}); }
void Input::pointerMove(Vec2 p) { queue_.push_back({Event::Move, p}); }
void Input::pointerUp(Vec2 p) { queue_.push_back({Event::Up, p}); }
void Input::keyDown(Key k) { queue_.push_back({Event::KeyDown, {}, k}); }
void Input::keyUp(Key k) { queue_.push_back({Event::KeyUp, {}, k}); }
void Input::padDown(PadButton b) { queue_.push_back({Event::PadDown, {}, Key::Back, b}); }
void Input::padUp(PadButton b) { queue_.push_back({Event::PadUp, {}, Key::Back, b}); }

void Input::beginFrame(PlatformKind kind) {
    bool wasHeld = held_;
    Vec2 oldPos = position_;
    pressed_ = released_ = false;
    keysDown_.clear();
    padsDown_.clear();
    // A release that follows a press queued for this same frame waits for the
    // next frame, so the press and the release (and the touch's Began and
    // Ended) are each seen on a frame of their own.
    size_t used = 0;
    for (; used < queue_.size(); ++used) {
        const Event& e = queue_[used];
        if (e.kind == Event::Up && pressed_) break;
        switch (e.kind) {
            case Event::Down: pressed_ = true; held_ = true; abandoned_ = false; position_ = e.pos; break;
            case Event::Move: position_ = e.pos; break;
            case Event::Up:
                // The lift of an abandoned press ends it without a release.
                released_ = !abandoned_;
                held_ = abandoned_ = false;
                position_ = e.pos;
                break;
            case Event::KeyDown:
                if (!keysHeld_.count(e.key)) keysDown_.insert(e.key);
                keysHeld_.insert(e.key);
                break;
            case Event::KeyUp: keysHeld_.erase(e.key); break;
            case Event::PadDown:
                if (!padsHeld_.count(e.pad)) padsDown_.insert(e.pad);
                padsHeld_.insert(e.pad);
                break;
            case Event::PadUp: padsHeld_.erase(e.pad); break;
        }
    }
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(used));
    touches_.clear();
    if (kind != PlatformKind::TouchDevice) return;
    // The primary pointer is touch 0.
    if (pressed_) touches_.push_back({0, position_, TouchPhase::Began});
    else if (held_ && wasHeld) touches_.push_back({0, position_, oldPos == position_ ? TouchPhase::Stationary : TouchPhase::Moved});
    else if (released_) touches_.push_back({0, position_, TouchPhase::Ended});
}

void Input::abandonPress() {
    if (!held_ && !pressed_) return;
    abandoned_ = true;
    held_ = pressed_ = released_ = false;
    touches_.clear();
}

}  // namespace engine
