// "DotStudio": the 60 dot styles on three swiped pages, a preview of the
// chosen style on a short path, the page dots, and "Save" and "Reset".
// What the parts do is DotShapeGridCreator's and DotStudioManager's.
#include "art/art.h"
#include "engine/runtime.h"
#include "motion/ambient/wave_animation.h"
#include "puzzle/board/dot_studio_color.h"
#include "scene/provider.h"
#include "screens/dot_studio/dot_shape_grid_creator.h"
#include "screens/dot_studio/dot_studio_manager.h"
#include "screens/dot_studio/studio_layout.h"
#include "screens/dot_studio/style_preview.h"
#include "screens/selection/page_counter_manager.h"
#include "screens/ui/screen_chrome.h"
#include "screens/ui/ui_kit.h"
#include "theme/design.h"
#include "theme/night_tint.h"

namespace {

using namespace studio_layout;
constexpr engine::Color kStudioAccent{1, 0.4117647f, 0, 1};
constexpr engine::Vec2 kStudioButton{2.3f, 0.72f};

// The third page's note below its three rows: the end of the list.
void buildMore(engine::Runtime& rt, engine::GameObject& container) {
    engine::GameObject& more = rt.createObject("More", &container);
    auto& end = ui::makeText(rt, "MoreTitle", "That's all 60 styles", {0, 0.3f, 0}, design::kTextHeading, ui::kInk, &more);
    end.getComponent<engine::TextRenderer>()->bold = true;
    auto& note = ui::makeText(rt, "MoreText", "Save one and every board draws its dots in it, by day and by night.",
                              {0, -0.45f, 0}, design::kTextBody, ui::kInk, &more);
    note.getComponent<engine::TextRenderer>()->maxWidth = 4.9f;
}

void buildPreview(engine::Runtime& rt) {
    engine::GameObject& preview = rt.createObject("StylePreview");
    preview.transform().localPosition = {0, kPreviewY, 0};
    auto& card = ui::makePanel(rt, "PreviewCard", "Panel", {0, 0, 0}, {3.6f, 0.66f}, design::kSurface, &preview, 0);
    NightTint::set(card, design::kSurface, design::kSurfaceNight);
    preview.addComponent<StylePreview>();
}

engine::GameObject& buildManager(engine::Runtime& rt) {
    engine::GameObject& root = rt.createObject("DotStudioManager");
    engine::GameObject& dots = rt.createObject("PageCounter", &root);
    dots.transform().localPosition = {0, kPageDotsY, 0};
    // Every few seconds a small wave runs along the page dots (they stay put
    // while the pages swipe, so the wave's fixed points hold).
    auto* wave = dots.addComponent<WaveAnimation>();
    wave->waveHeight = 0.1f;
    for (int i = 0; i < DotStudioManager::kPageCount; ++i) {
        auto& dot = ui::makePanel(rt, std::to_string(i + 1), "PageDot", {(float(i) - 1) * 0.45f, 0, 0}, {0.22f, 0.22f},
                                  ui::kMuted, &dots, ui::kScreenLayer + 5);
        dot.addComponent<PageCounterManager>();
        wave->transformChildren.push_back(&dot);
    }
    const float x = kStudioButton.x / 2 + design::kSpaceS;
    auto& reset = ui::surfaceButton(
        ui::makeButton(rt, "ResetDotStudio", "Reset", "Button", {-x, kButtonsY, 0}, kStudioButton, &root));
    auto& save = ui::filledButton(
        ui::makeButton(rt, "SaveDotStudio", "Save", "Button", {x, kButtonsY, 0}, kStudioButton, &root), kStudioAccent);
    reset.setActive(false);
    save.setActive(false);

    root.addComponent<engine::AudioSource>();
    auto* manager = root.addComponent<DotStudioManager>();
    manager->dotStudioSaveBtn = &save;
    manager->dotStudioResetBtn = &reset;
    manager->clickSound = engine::AudioLibrary::find("Click");
    manager->swipeFwdAudio = manager->swipeBckAudio = engine::AudioLibrary::find("Swipe");
    return root;
}

engine::ScreenRegistration studio("DotStudio", [](engine::Runtime& rt) {
    art::registerAll();  // idempotent; the studio can be the first screen of a scripted run
    ui::screenBackground(rt);
    rt.camera().position = {0, 0, -10};
    DotStudioColor::create(rt);
    ui::topBar(rt, "Dot Studio");

    engine::GameObject& container = rt.createObject("DotStudioItemContainer");
    buildMore(rt, container);
    rt.createObject("DotShapeGrid").addComponent<DotShapeGridCreator>()->dotShapeTemplate =
        &Provider::getTemplate("DotShape");
    buildPreview(rt);
    buildManager(rt);
    ui::nightModeForScreen(rt);
});

}  // namespace
