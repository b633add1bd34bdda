#pragma once
#include <vector>

#include "engine/object.h"

namespace popups {

// Makes a popup's buttons appear one after another, a tenth of a second
// apart, in the order given (a ButtonAnimator on a child of the popup's root). Popups
// that stage their own parts (the rate prompts, the first-time question) do
// not use it.
void revealInTurn(engine::GameObject& root, const std::vector<engine::GameObject*>& buttons);

}  // namespace popups
