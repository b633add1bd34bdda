#include "engine/backend/headless.h"

#include <cmath>

namespace engine::headless {

int framesFor(double seconds) {
    if (!(seconds > 0)) return 0;
    // The small slack keeps 0.5 s at 30 frames despite rounding of 1/60.
    return int(std::ceil(seconds / kFrameTime - 1e-4));
}

int runFrames(Runtime& rt, int frames) {
    int done = 0;
    while (done < frames && !rt.quitRequested()) {
        rt.step(kFrameTime);
        ++done;
    }
    return done;
}

}  // namespace engine::headless
