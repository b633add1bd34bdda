// The `focus` section of a scripted-session dump: whether the keyboard
// focus ring is up and the name of the object in it (null when none).
#include "engine/runtime.h"
#include "engine/script/script_extensions.h"
#include "screens/focus/focus_ring.h"

namespace {

engine::ScriptSectionRegistration focusSection("focus", [](engine::Runtime& rt) -> nlohmann::json {
    FocusRing* ring = FocusRing::find(rt);
    engine::GameObject* target = ring ? ring->focused() : nullptr;
    if (!target) return {{"target", nullptr}};
    return {{"target", target->name}};
});

}  // namespace
