#pragma once
#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_GameController;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {
class Input;
}

namespace engine::sdl {

// Turns SDL events into the runtime's raw input. The mouse and the first
// finger down are the primary pointer; positions become output pixels with
// (0, 0) at the bottom left (on HiDPI windows the output has more pixels than
// the window has points). Game controllers are opened as they are plugged
// in; their buttons, d-pad and left stick become PadButton presses.
class EventInput {
public:
    EventInput() = default;
    EventInput(const EventInput&) = delete;
    EventInput& operator=(const EventInput&) = delete;
    ~EventInput();
    // Window size in points and renderer output size in pixels.
    void setSizes(int windowW, int windowH, int outputW, int outputH);
    void handle(const SDL_Event& e, Input& input);

private:
    float scaleX_ = 1, scaleY_ = 1;
    int outW_ = 540, outH_ = 960;
    bool fingerDown_ = false;
    int64_t finger_ = 0;
    // Open controllers by joystick instance id.
    std::map<int32_t, SDL_GameController*> pads_;
    // The stick's direction now held as a d-pad button, per axis (0 none).
    int stickX_ = 0, stickY_ = 0;
    void stick(Input& input, int axis, int value);
};

}  // namespace engine::sdl
