/*
 * Builds a question out of separate objects. Awake() places the first two parts and schedules the
 * others, place() keeps a reference to each part it creates, and OnDestroy() uses those references
 * to take them away. shouldAsk() stands apart and reads only stored settings.
 */
#include "screens/popups/first_time_playthrough.h"

#include "engine/runtime.h"
#include "progress/pref.h"
#include "progress/save_level_information.h"

bool FirstTimePlaythrough::shouldAsk(engine::Runtime& rt) {
    if (rt.settings().getInt(Pref::FIRST_TIME_ASKED, 0) != 0) return false;
    // A world without a stored value reads as -1, so even a stored 0 counts as progress and stops
    // the question.
    for (int world = 0; world < SaveLevelInformation::WORLD_KEY_COUNT; ++world)
        if (rt.settings().getInt(Pref::worldCompletedKey(world), -1) >= 0) return false;
    return true;
}

void FirstTimePlaythrough::place(const engine::Template* part, float y, float z) {
    if (!part) {
        if (!missingLogged_) engine::Log::warning("FirstTimePlaythrough: " + name() + " has a part missing; it is left out");
        missingLogged_ = true;
        return;
    }
    parts_.push_back(&runtime().instantiateAt(*part, {0, y, z}, transform().rotationZ()));
}

void FirstTimePlaythrough::OnDestroy() {
    // A part that is already gone gives null here and is skipped.
    for (engine::ObjectRef& part : parts_)
        if (engine::GameObject* go = part.get()) runtime().destroy(*go);
}

void FirstTimePlaythrough::Awake() {
    place(blur, 0, -2);
    GenerateText();
    invoke([this] { GenerateYesBtn(); }, 0.1f, "GenerateYesBtn");
    invoke([this] { GenerateNoBtn(); }, 0.2f, "GenerateNoBtn");
}

void FirstTimePlaythrough::GenerateText() { place(text, textPos, -5); }
void FirstTimePlaythrough::GenerateYesBtn() { place(yesBtn, yesPos, -5); }
void FirstTimePlaythrough::GenerateNoBtn() { place(noBtn, noPos, -5); }
