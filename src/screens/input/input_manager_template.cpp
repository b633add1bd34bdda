// The run-wide input object; createRunWideObjects makes it on the start-up
// screen right after the level-state object, which it looks up by name.
#include "engine/runtime.h"
#include "screens/input/input_manager.h"

namespace {
engine::TemplateRegistration inputManager("InputManager", [](engine::GameObject& root) {
    root.tag = "InputManager";
    root.addComponent<engine::AudioSource>();
    root.addComponent<InputManager>();
});
}  // namespace
