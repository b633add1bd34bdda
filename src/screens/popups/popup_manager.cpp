#include "screens/popups/popup_manager.h"

#include "engine/runtime.h"
#include "progress/pref.h"
#include "screens/buttons/name.h"
#include "screens/tags.h"
#include "screens/ui/ui_kit.h"

namespace {

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

void setSwitchCaption(engine::GameObject& popup, const std::string& button, const std::string& prefix,
                      const std::string& key) {
    engine::GameObject* b = ui::findDescendant(popup, button);
    if (!b) return;
    if (engine::TextRenderer* text = ui::caption(*b))
        text->text = prefix + (popup.runtime().settings().getFloat(key, 1) < 0.5f ? "Off" : "On");
}

}  // namespace

void PopupManager::Awake() {
    transform().setPosition({0, 0, -2});
    for (engine::GameObject* other : runtime().findAllWithTag(Tags::POPUP))
        if (other != &gameObject() && other->name != gameObject().name) runtime().destroy(*other);
}

void PopupManager::Update() {
    if (firstTickDone_) return;
    firstTickDone_ = true;
    if (contains(name(), Name::PFB_AUDIO)) {
        setSwitchCaption(gameObject(), Name::BTN_VOLUME_UI, "UI - ", Pref::UI_VOLUME_STATUS);
        setSwitchCaption(gameObject(), Name::BTN_VOLUME_MUSIC, "Music - ", Pref::MUSIC_VOLUME_STATUS);
    }
}
