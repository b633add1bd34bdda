#pragma once
#include <string>

#include "engine/runtime.h"

namespace popups {

// Fills a popup template's root: tag "Popup", a PopupManager, a dimming
// backdrop "Blur" over the whole view (it swallows taps meant for the screen
// below) and a card with a title. Returns the card, parent of the buttons.
engine::GameObject& frame(engine::GameObject& root, const std::string& title, engine::Vec2 cardSize);

// A wide captioned button on the card, `row` 0 at the top of the button column.
engine::GameObject& cardButton(engine::GameObject& card, const std::string& name, const std::string& label,
                               int row, int rowCount);

}  // namespace popups
