/*
 * Turns key and pad presses into calls on the board controller or into presses of the on-screen
 * buttons. Update first checks that a key it handles went down, then that there is a controller
 * and no popup in the way, and only then undoes, pauses, asks for the hint or steps.
 */
#include "screens/board/board_key_input.h"

#include "puzzle/board/brain_of_game.h"
#include "scene/scene.h"
#include "scene/tags.h"
#include "screens/input/input_manager.h"

namespace {

using engine::Key;

// Neighbour slots of the board controller: top, bottom, left, right.
struct StepKey {
    Key key;
    int slot;
};
constexpr StepKey kStepKeys[] = {{Key::Up, 0},   {Key::W, 0}, {Key::Down, 1}, {Key::S, 1},
                                 {Key::Left, 2}, {Key::A, 2}, {Key::Right, 3}, {Key::D, 3}};

// A controller's d-pad (or stick) steps as the arrows do.
struct StepPad {
    engine::PadButton button;
    int slot;
};
constexpr StepPad kStepPads[] = {{engine::PadButton::Up, 0},
                                 {engine::PadButton::Down, 1},
                                 {engine::PadButton::Left, 2},
                                 {engine::PadButton::Right, 3}};

// Goes through the InputManager, as a press of the button itself; without the button or the
// manager nothing happens.
void pressNamed(engine::Runtime& rt, const char* name) {
    if (engine::GameObject* button = rt.find(name))
        if (InputManager* manager = InputManager::find(rt)) manager->press(*button);
}

}  // namespace

void BoardKeyInput::Update() {
    engine::Runtime& rt = runtime();
    const engine::Input& input = rt.input();
    using engine::PadButton;
    // Lets frames without a press skip the object searches below. A key handled further down must
    // be listed here too, or pressing it alone does nothing.
    bool anyKey = input.keyDownThisFrame(Key::Backspace) || input.keyDownThisFrame(Key::Z) ||
                  input.keyDownThisFrame(Key::H) || input.padDownThisFrame(PadButton::X) ||
                  input.padDownThisFrame(PadButton::Y) || input.padDownThisFrame(PadButton::Start);
    for (const StepKey& k : kStepKeys) anyKey = anyKey || input.keyDownThisFrame(k.key);
    for (const StepPad& p : kStepPads) anyKey = anyKey || input.padDownThisFrame(p.button);
    if (!anyKey) return;
    BrainOfGame* brain = BrainOfGame::find(board_);
    if (!brain) return;
    if (Scene::CURRENT_SCENE != Scene::INTERACTIVE_TUTURIAL && rt.findWithTag(Tags::POPUP)) return;

    const bool ctrl = input.keyHeld(Key::Ctrl);
    // One condition covers all three inputs, so pressing several in the same frame makes one undo
    // call. Z without Ctrl does nothing.
    if (input.keyDownThisFrame(Key::Backspace) || (ctrl && input.keyDownThisFrame(Key::Z)) ||
        input.padDownThisFrame(PadButton::X))
        brain->UndoLastPiece();
    // Start pauses, as the bar's pause button.
    if (input.padDownThisFrame(PadButton::Start)) return pressNamed(rt, "Pause");
    if (input.padDownThisFrame(PadButton::Y)) pressNamed(rt, "Solver");
    // Stands before the Ctrl check, so pad steps still work while Ctrl is held.
    for (const StepPad& p : kStepPads)
        if (input.padDownThisFrame(p.button)) brain->StepFromHead(p.slot);
    if (ctrl) return;  // Ctrl with a letter is a shortcut, not a step
    // Up and W share slot 0, so both going down in one frame ask for two steps.
    for (const StepKey& k : kStepKeys)
        if (input.keyDownThisFrame(k.key)) brain->StepFromHead(k.slot);
    if (input.keyDownThisFrame(Key::H)) pressNamed(rt, "Solver");
}
