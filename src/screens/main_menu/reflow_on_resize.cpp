/*
 * Watches the camera's visible size each frame and lays the existing menu out again once a new
 * size has settled. The size last laid out for is kept apart from the size last seen, so a drag
 * restarts the wait without losing track of what is on screen. Objects are found by their MenuRow
 * or by name.
 */
#include "screens/main_menu/reflow_on_resize.h"

#include <cmath>

#include "engine/runtime.h"
#include "motion/choreography/underline_controller.h"
#include "screens/main_menu/main_menu_layout.h"
#include "screens/main_menu/path_preview.h"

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
    // A drag that ends at the size already laid out needs no work.
    if (same(w, builtWidth_) && same(h, builtHeight_)) return;
    // Waiting leaves the built size as it was, so this test simply runs again next frame.
    if (rt.time() - seenSince_ < kSettleSeconds || rt.screenChangePending()) return;
    builtWidth_ = w;
    builtHeight_ = h;
    layOutAgain();
}

void ReflowOnResize::layOutAgain() {
    engine::Runtime& rt = runtime();
    const MainMenuLayout layout = MainMenuLayout::forCamera(rt.camera());
    for (engine::GameObject* go : rt.allObjects()) {
        if (go->isPendingDestroy()) continue;
        for (MenuRow* row : go->getComponents<MenuRow>()) row->apply(layout);
    }
    // The bottom row spreads as its captions need.
    if (engine::GameObject* bar = rt.find("BottomButtons")) {
        const auto& slots = bar->children();
        // The check on the count avoids dividing by zero for a lone slot.
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots.size() > 1)
                slots[i]->transform().localPosition.x =
                    -layout.bottomSpread / 2 + layout.bottomSpread * float(i) / float(slots.size() - 1);
    }
    // The picture of the game fits the room between the tagline and the modes.
    if (engine::GameObject* bar = rt.find("TopBar")) {
        // The old picture goes even when the new window has no room for another.
        if (engine::GameObject* old = bar->findChild("PathPreview")) rt.destroy(*old);
        if (layout.previewCell > 0) buildPathPreview(rt, bar, {0, layout.previewY, 0}, layout.previewCell);
    }
    // A width of zero is left alone, so an underline not yet shown stays hidden.
    if (engine::GameObject* underline = rt.find("Underline"))
        if (auto* controller = underline->getComponent<UnderlineController>())
            if (underline->transform().rectSize.x > 0)
                underline->transform().rectSize.x = controller->underlineWidthScaleFactor * rt.camera().columnPixelWidth();
}
