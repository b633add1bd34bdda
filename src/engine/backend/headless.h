#pragma once
#include "engine/runtime.h"

namespace engine::headless {

// Headless runs advance the clock by a fixed 1/60 s per frame, so every run
// of the same script with the same seed is identical.
inline constexpr float kFrameTime = 1.f / 60.f;

// Whole frames covering `seconds` of game time (at least one for any
// positive duration, none for zero or less).
int framesFor(double seconds);

// Runs `frames` frames, stopping early when the game asks to quit.
// Returns the number of frames run.
int runFrames(Runtime& rt, int frames);

}  // namespace engine::headless
