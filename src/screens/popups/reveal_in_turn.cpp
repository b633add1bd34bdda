#include "screens/popups/reveal_in_turn.h"

#include "motion/ambient/button_animator.h"

namespace popups {

void revealInTurn(engine::GameObject& root, const std::vector<engine::GameObject*>& buttons) {
    // On an object made after the buttons, so their own entry steps (a link
    // button dims itself there) run before they are first switched off.
    auto* animator = root.runtime().createObject("ButtonReveal", &root).addComponent<ButtonAnimator>();
    for (engine::GameObject* button : buttons) animator->buttonList.push_back(button);
}

}  // namespace popups
