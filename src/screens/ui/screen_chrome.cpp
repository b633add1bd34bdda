#include "screens/ui/screen_chrome.h"

#include "screens/ui/ui_kit.h"

namespace ui {

float viewTop(engine::Runtime& rt) { return rt.camera().visibleWorldHeight() / 2; }
float viewBottom(engine::Runtime& rt) { return -rt.camera().visibleWorldHeight() / 2; }

engine::GameObject& topBar(engine::Runtime& rt, const std::string& title, engine::GameObject* parent) {
    // Anchored to the top edge of the view, never above the play area's top.
    const float y = viewTop(rt) - 0.55f;
    auto& bar = makePanel(rt, "TopBar", "Bar", {0, y, 0}, {12, 1.1f}, kAccent, parent, kScreenLayer + 20);
    makeText(rt, "Title", title, {0, 0, -0.01f}, 0.48f, kPaper, &bar, kScreenLayer + 22);
    makeButton(rt, "Up", "", "Back", {-2.35f, 0, -0.02f}, {0.8f, 0.8f}, &bar, kScreenLayer + 21);
    return bar;
}

void screenBackground(engine::Runtime& rt) { rt.camera().backgroundColor = {0.96f, 0.96f, 0.96f, 1}; }

}  // namespace ui
