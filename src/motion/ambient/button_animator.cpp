/*
 * Hides a list of buttons, then shows them one by one from a coroutine.
 */
#include "motion/ambient/button_animator.h"

void ButtonAnimator::Start() {
    for (auto& button : buttonList)
        if (button) button->setActive(false);
    startCoroutine(_animateButtons());
}

engine::Routine ButtonAnimator::_animateButtons() {
    for (size_t i = 0; i < buttonList.size(); ++i) {
        if (engine::GameObject* button = buttonList[i].get()) button->setActive(true);
        // Missing buttons still take their wait, so later ones keep their times.
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::NextFrame{};
}
