#include "screens/ui/screen_chrome.h"

#include "screens/ui/ui_kit.h"
#include "screens/ui/view_edge_anchor.h"
#include "theme/design.h"
#include "theme/flux.h"
#include "theme/night_tint.h"

namespace ui {

float viewTop(engine::Runtime& rt) { return rt.camera().position.y + rt.camera().visibleWorldHeight() / 2; }
float viewBottom(engine::Runtime& rt) { return rt.camera().position.y - rt.camera().visibleWorldHeight() / 2; }

engine::GameObject& topBar(engine::Runtime& rt, const std::string& title, engine::GameObject* parent) {
    // Anchored to the top edge of the view, never above the play area's top.
    // The bar is the background's colour (it hides what scrolls under it) with
    // a title in the heading size and the back arrow at the content column's left
    // edge (the view's, on a narrow window).
    const float height = kBarHeight;
    const float y = viewTop(rt) - height / 2;
    auto& bar = makePanel(rt, "TopBar", "Panel", {0, y, 0}, {40, height}, design::kSurface, parent, kScreenLayer + 20);
    NightTint::set(bar, engine::Color::white(), Flux::NIGHT_BACKGROUND);
    ViewEdgeAnchor::pin(bar, ViewEdgeAnchor::Edge::Top);
    auto& name = makeText(rt, "Title", title, {0, 0, -0.01f}, design::kTextHeading, design::kInk, &bar, kScreenLayer + 22);
    name.getComponent<engine::TextRenderer>()->bold = true;
    NightTint::set(name, design::kInk, design::kInkOnDark);
    const float x = -rt.camera().columnWorldWidth() / 2 + design::kSpaceS + 0.4f;
    auto& up = makeButton(rt, "Up", "", "Back", {x, 0, -0.02f}, {0.5f, 0.5f}, &bar, kScreenLayer + 21);
    up.getComponent<engine::BoxCollider2D>()->size = {0.8f, 0.8f};
    ViewEdgeAnchor::pin(up, ViewEdgeAnchor::Edge::Left);
    NightTint::set(up, design::kInk, design::kInkOnDark);
    // A hairline under the bar.
    auto& rule = makePanel(rt, "BarRule", "Panel", {0, -height / 2, -0.01f}, {40, 0.02f}, kMuted, &bar, kScreenLayer + 21);
    (void)rule;
    return bar;
}

void screenBackground(engine::Runtime& rt) { rt.camera().backgroundColor = Flux::DAY_BACKGROUND; }

void nightModeForScreen(engine::Runtime& rt) {
    for (engine::GameObject* go : rt.allObjects())
        if (!go->parent() && !go->survivesScreenChange() && !go->isPendingDestroy()) Flux::addToTree(*go);
}

}  // namespace ui
