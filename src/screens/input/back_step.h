#pragma once
#include <string>

#include "engine/runtime.h"

// The step back of each screen, taken by the back key and by the "Up"
// button alike: on a board it opens or closes the pause menu, elsewhere it
// closes an open popup or enters the screen before. Reading the key is left
// to the input manager, the button to the button actions.
namespace back_step {

void stepBack(engine::Runtime& rt);

// Enters `page` as a page of the screen in view (the privacy page of the
// credits): stepping back from the page returns to that screen with the
// screen's own way out, so a second step back does not come to the page again.
void enterPage(const std::string& page);

}  // namespace back_step
