// Browser side of the frame loop and storage, and the frame's poll of the
// event deliveries; compiled to nothing outside emscripten builds. The JavaScript halves (Module.tessaline*) are in
// web/pre.js.
#include "engine/backend/web/browser_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>

#include "engine/events/polled_delivery.h"

namespace engine::web {

namespace {
void callFrame(void* arg) {
    auto* frame = static_cast<std::function<bool()>*>(arg);
    const double start = emscripten_get_now();
    const bool goOn = (*frame)();
    // Event deliveries start what is due; a reply taken here (most are taken
    // as they arrive, see page_bridge.cpp) had its batch deleted by a commit.
    if (goOn && PolledDelivery::pollAll()) syncStorage();
    // The page keeps the last frames' costs (ms) for its own frame timer.
    EM_ASM({ if (Module.tessalineFrameCost) Module.tessalineFrameCost($0); }, emscripten_get_now() - start);
    if (!goOn) {
        emscripten_cancel_main_loop();
        EM_ASM(Module.tessalineEnded && Module.tessalineEnded(););
    }
}
}  // namespace

void runFrameLoop(std::function<bool()> frame) {
    // Frame rate 0: the browser's animation callback paces the frames.
    emscripten_set_main_loop_arg(callFrame, new std::function<bool()>(std::move(frame)), 0, 1);
}

void syncStorage() { EM_ASM(Module.tessalineSync && Module.tessalineSync();); }

void firstFrameShown() { EM_ASM(Module.tessalineFirstFrame && Module.tessalineFirstFrame();); }

bool canvasResized() { return EM_ASM_INT(return Module.tessalineTakeResize ? Module.tessalineTakeResize() : 0;) != 0; }

}  // namespace engine::web

#else

namespace engine::web {
void runFrameLoop(std::function<bool()> frame) {
    while (frame()) {
    }
}
void syncStorage() {}
void firstFrameShown() {}
bool canvasResized() { return false; }
}  // namespace engine::web

#endif
