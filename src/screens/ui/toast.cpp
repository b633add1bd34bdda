/*
 * Puts a panel with one line of text near the view's bottom edge; a component on the panel
 * schedules its removal, and a new call first destroys the toast it finds by name.
 */
#include "screens/ui/toast.h"

#include "screens/ui/ui_kit.h"

namespace ui {

namespace {
// Room for a line of about 34 characters, inside the narrowest view (5.625).
constexpr float kWidth = 5.2f;

class Toast : public engine::Component {
public:
    float lifetime = 1.5f;
    void Start() override {
        // The delay is read here, so changing `lifetime` after Start does not move the expiry.
        invoke([this] { runtime().destroy(gameObject()); }, lifetime, "expire");
    }
};
}  // namespace

engine::GameObject& showToast(engine::Runtime& rt, const std::string& text, float seconds) {
    if (engine::GameObject* old = rt.find("Toast")) rt.destroy(*old);
    engine::Camera& cam = rt.camera();
    float bottom = cam.position.y - cam.visibleWorldHeight() / 2;
    // With the camera at y 0 and a view 10 high, `bottom` is -5 and the panel's centre lands at
    // -3.6.
    engine::GameObject& panel = makePanel(rt, "Toast", "PopupPanel", {cam.position.x, bottom + 1.4f, -8},
                                          {kWidth, 0.7f}, {0.15f, 0.15f, 0.18f, 0.92f}, nullptr, kPopupLayer + 50);
    makeText(rt, "ToastText", text, {0, 0, -0.01f}, 0.3f, kPaper, &panel, kPopupLayer + 51);
    panel.addComponent<Toast>()->lifetime = seconds;
    return panel;
}

}  // namespace ui
