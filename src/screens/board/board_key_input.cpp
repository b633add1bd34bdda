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

}  // namespace

void BoardKeyInput::Update() {
    engine::Runtime& rt = runtime();
    const engine::Input& input = rt.input();
    bool anyKey = input.keyDownThisFrame(Key::Backspace) || input.keyDownThisFrame(Key::Z) ||
                  input.keyDownThisFrame(Key::H);
    for (const StepKey& k : kStepKeys) anyKey = anyKey || input.keyDownThisFrame(k.key);
    if (!anyKey) return;
    BrainOfGame* brain = BrainOfGame::find(board_);
    if (!brain) return;
    if (Scene::CURRENT_SCENE != Scene::INTERACTIVE_TUTURIAL && rt.findWithTag(Tags::POPUP)) return;

    const bool ctrl = input.keyHeld(Key::Ctrl);
    if (input.keyDownThisFrame(Key::Backspace) || (ctrl && input.keyDownThisFrame(Key::Z))) brain->UndoLastPiece();
    if (ctrl) return;  // Ctrl with a letter is a shortcut, not a step
    for (const StepKey& k : kStepKeys)
        if (input.keyDownThisFrame(k.key)) brain->StepFromHead(k.slot);
    if (input.keyDownThisFrame(Key::H))
        if (engine::GameObject* solver = rt.find("Solver"))
            if (InputManager* manager = InputManager::find(rt)) manager->press(*solver);
}
