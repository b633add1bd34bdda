/*
 * Polls the object tagged "Creator" each frame and copies its GameplayManager's state into the
 * labels, so nothing has to notify the display. A controller that has a brain counts as a board in
 * play.
 */
#include "screens/spindra_demo/disc_hud.h"

#include "discdemo/board/brain.h"
#include "discdemo/flow/gameplay_manager.h"

// Writes only a text that differs, and skips an empty reference or an object without a text
// renderer.
void DiscHud::setText(const engine::ObjectRef& ref, const std::string& text) {
    if (engine::GameObject* go = ref.get())
        if (auto* t = go->getComponent<engine::TextRenderer>(); t && t->text != text) t->text = text;
}

void DiscHud::Update() {
    engine::GameObject* creator = runtime().findWithTag("Creator");
    auto* flow = creator ? creator->getComponent<GameplayManager>() : nullptr;
    const bool onBoard = flow && flow->brain();
    if (engine::GameObject* r = row.get(); r && r->activeSelf() != onBoard) r->setActive(onBoard);
    setText(title, onBoard ? "Level " + std::to_string(GameplayManager::levelNumberShown(GameplayManager::levelIndex)) : "Spindra");
    // Past this point flow is not null.
    if (!onBoard) return;
    setText(moves, "Moves " + std::to_string(flow->moveCount));
    // Slot 0 asks for three stars, slot 2 for one.
    for (int i = 0; i < 3; ++i) setText(budgets[i], std::to_string(Brain::MovesToGetStar(3 - i)));
}
