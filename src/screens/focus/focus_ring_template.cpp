// The run-wide focus ring; createRunWideObjects makes it on the start-up
// screen after the input manager, which hands it the route of a press.
#include "engine/runtime.h"
#include "screens/focus/focus_ring.h"

namespace {
engine::TemplateRegistration focusRing("FocusRing", [](engine::GameObject& root) { root.addComponent<FocusRing>(); });
}  // namespace
