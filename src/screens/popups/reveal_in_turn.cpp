#include "screens/popups/reveal_in_turn.h"

#include "motion/ambient/button_animator.h"

namespace popups {

void revealInTurn(engine::GameObject& root, const std::vector<engine::GameObject*>& buttons) {
    auto* animator = root.addComponent<ButtonAnimator>();
    for (engine::GameObject* button : buttons) animator->buttonList.push_back(button);
}

}  // namespace popups
