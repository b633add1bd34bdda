/*
 * Translates SDL events into pointer, key and pad calls on Input. handle() picks the translation
 * by event type and scales positions with the sizes setSizes() stored, so setSizes() has to be
 * called again whenever the window or its output changes size. Stick motion goes through stick(),
 * which remembers the direction held on each axis and passes on only changes. A pad opened on
 * connection stays in pads_ until it is unplugged or this object is destroyed.
 */
#include "engine/backend/sdl/event_input.h"

#include <SDL.h>

#include "engine/input.h"

namespace engine::sdl {
namespace {
// Writes *key only when it returns true. On an AZERTY keyboard the key labelled A gives Key::A,
// although it sits where QWERTY has Q.
bool mapKey(const SDL_Keysym& keysym, Key* key) {
    // Letters by what the key is labelled, the rest by position.
    switch (keysym.sym) {
        case SDLK_w: *key = Key::W; return true;
        case SDLK_a: *key = Key::A; return true;
        case SDLK_s: *key = Key::S; return true;
        case SDLK_d: *key = Key::D; return true;
        case SDLK_h: *key = Key::H; return true;
        case SDLK_z: *key = Key::Z; return true;
        default: break;
    }
    switch (keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: *key = Key::Back; return true;
        case SDL_SCANCODE_LEFT: *key = Key::Left; return true;
        case SDL_SCANCODE_RIGHT: *key = Key::Right; return true;
        case SDL_SCANCODE_UP: *key = Key::Up; return true;
        case SDL_SCANCODE_DOWN: *key = Key::Down; return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: *key = Key::Enter; return true;
        case SDL_SCANCODE_SPACE: *key = Key::Space; return true;
        case SDL_SCANCODE_BACKSPACE: *key = Key::Backspace; return true;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: *key = Key::Ctrl; return true;
        case SDL_SCANCODE_TAB: *key = Key::Tab; return true;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: *key = Key::Shift; return true;
        default: return false;
    }
}
bool mapPad(Uint8 button, PadButton* pad) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: *pad = PadButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: *pad = PadButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: *pad = PadButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: *pad = PadButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_START: *pad = PadButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: *pad = PadButton::Up; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: *pad = PadButton::Down; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: *pad = PadButton::Left; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: *pad = PadButton::Right; return true;
        default: return false;
    }
}

// The stick counts as pushed past half way and as let go below a quarter,
// so a stick resting near the threshold does not flicker.
constexpr int kStickPress = 16384, kStickRelease = 8192;

}  // namespace

// Closes the pads still plugged in; this must happen before SDL_Quit, which frees open controllers
// itself.
EventInput::~EventInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void EventInput::stick(Input& input, int axis, int value) {
    int& held = axis == SDL_CONTROLLER_AXIS_LEFTX ? stickX_ : stickY_;
    // SDL's vertical axis grows downwards, so a negative value means Up.
    const PadButton negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? PadButton::Left : PadButton::Up;
    const PadButton positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? PadButton::Right : PadButton::Down;
    // Values between the two thresholds keep the held direction: 20000 presses Right, 10000 leaves
    // it held, 8000 lets it go.
    int now = held;
    if (value >= kStickPress) now = 1;
    else if (value <= -kStickPress) now = -1;
    else if (value > -kStickRelease && value < kStickRelease) now = 0;
    if (now == held) return;
    // The old direction is released before the new one is pressed, so a jump from 20000 to -20000
    // never leaves both held.
    if (held != 0) input.padUp(held > 0 ? positive : negative);
    if (now != 0) input.padDown(now > 0 ? positive : negative);
    held = now;
}

void EventInput::setSizes(int windowW, int windowH, int outputW, int outputH) {
    // A size of zero or less becomes 1 pixel here, and a scale of 1 below, so nothing divides by
    // zero.
    outW_ = outputW > 0 ? outputW : 1;
    outH_ = outputH > 0 ? outputH : 1;
    scaleX_ = windowW > 0 ? float(outW_) / float(windowW) : 1.f;
    scaleY_ = windowH > 0 ? float(outH_) / float(windowH) : 1.f;
}

void EventInput::handle(const SDL_Event& e, Input& input) {
    // Mouse positions come in window points from the top left. With a 960 point window on a 1920
    // pixel output the scale is 2, so y = 100 becomes 1920 - 200 = 1720.
    auto mousePixel = [&](int x, int y) { return Vec2{x * scaleX_, outH_ - y * scaleY_}; };
    // Finger positions are already fractions of the window (0 to 1), so they take the output size
    // and not the scale.
    auto fingerPixel = [&](float x, float y) { return Vec2{x * outW_, (1 - y) * outH_}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID; skipping
            // those keeps one touch from pressing twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.pointerDown(mousePixel(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.pointerUp(mousePixel(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.pointerMove(mousePixel(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
            // Further fingers are ignored while the first is down, and one still resting when it
            // lifts does not take over.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = e.tfinger.fingerId;
                input.pointerDown(fingerPixel(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && e.tfinger.fingerId == finger_) input.pointerMove(fingerPixel(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && e.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                input.pointerUp(fingerPixel(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key k;
            if (!mapKey(e.key.keysym, &k)) break;
            // A held key sends repeated SDL_KEYDOWN events; only the first counts as a press.
            if (e.type == SDL_KEYUP) input.keyUp(k);
            else if (!e.key.repeat) input.keyDown(k);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here cdevice.which is a device index, but on removal it is the instance id, so the
            // pad is stored under its instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A pad that could not be opened has no entry, and its removal is ignored.
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            if (!mapPad(e.cbutton.button, &b)) break;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) input.padDown(b);
            else input.padUp(b);
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            // The right stick and the triggers are left out.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick(input, e.caxis.axis, e.caxis.value);
            break;
        default: break;
    }
}

}  // namespace engine::sdl
