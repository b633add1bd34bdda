// The run-wide level-state object; createRunWideObjects makes it on the
// start-up screen and names it "LevelStateSaver".
#include "engine/runtime.h"
#include "progress/save_level_information.h"

namespace {
engine::TemplateRegistration levelStateSaver("LevelStateSaver", [](engine::GameObject& root) {
    root.tag = "Saver";
    root.addComponent<SaveLevelInformation>();
});
}  // namespace
