#include "screens/main_menu/reflow_on_resize.h"

#include <cmath>

#include "engine/runtime.h"
#include "screens/scene.h"

namespace {
bool same(float a, float b) { return std::fabs(a - b) < 1e-3f; }
}  // namespace

void ReflowOnResize::Start() {
    const engine::Camera& cam = runtime().camera();
    builtWidth_ = seenWidth_ = cam.visibleWorldWidth();
    builtHeight_ = seenHeight_ = cam.visibleWorldHeight();
}

void ReflowOnResize::Update() {
    engine::Runtime& rt = runtime();
    const float w = rt.camera().visibleWorldWidth(), h = rt.camera().visibleWorldHeight();
    if (!same(w, seenWidth_) || !same(h, seenHeight_)) {
        seenWidth_ = w;
        seenHeight_ = h;
        seenSince_ = rt.time();
        return;
    }
    if (same(w, builtWidth_) && same(h, builtHeight_)) return;
    if (rt.time() - seenSince_ < kSettleSeconds || rt.screenChangePending()) return;
    if (Scene::CURRENT_SCENE != Scene::MAIN_MENU) return;
    rt.loadScreen(Scene::MAIN_MENU);
}
