#pragma once
#include <cstdint>

union SDL_Event;

namespace engine {
class Input;
}

namespace engine::sdl {

// Turns SDL events into the runtime's raw input. The mouse and the first
// finger down are the primary pointer; positions become output pixels with
// (0, 0) at the bottom left (on HiDPI windows the output has more pixels than
// the window has points).
class EventInput {
public:
    // Window size in points and renderer output size in pixels.
    void setSizes(int windowW, int windowH, int outputW, int outputH);
    void handle(const SDL_Event& e, Input& input);

private:
    float scaleX_ = 1, scaleY_ = 1;
    int outW_ = 540, outH_ = 960;
    bool fingerDown_ = false;
    int64_t finger_ = 0;
};

}  // namespace engine::sdl
