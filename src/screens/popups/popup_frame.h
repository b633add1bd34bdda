#pragma once
#include <string>

#include "engine/runtime.h"

namespace popups {

// The parts every popup shares: tag "Popup", a PopupManager and the dimming
// backdrop "Blur" over the whole view (it swallows taps meant for the screen
// below). Returns the backdrop.
engine::GameObject& shell(engine::GameObject& root);

// A card panel named `name` with its edge, under `parent` at `at`, drawn
// above draw order `layer`; white by day, dark grey at night.
engine::GameObject& card(engine::GameObject& parent, const std::string& name, engine::Vec2 size, engine::Vec3 at,
                         int layer = 100);

// Fills a popup template's root: tag "Popup", a PopupManager, a dimming
// backdrop "Blur" over the whole view (it swallows taps meant for the screen
// below) and a card with a title, its centre `cardY` above the root. Returns
// the card, parent of the buttons.
engine::GameObject& frame(engine::GameObject& root, const std::string& title, engine::Vec2 cardSize,
                          float cardY = 0);

// A popup that ends a board: the frame with its card as a sheet along the
// bottom of the view (it follows the view's bottom edge), so the solved board
// stays in sight, faintly, through the veil above it. `buttonRows` rows of
// buttons go on it with sheetButton, below a band of `bandHeight` under the
// title (sheetBandTop gives the band's top).
engine::GameObject& bottomSheet(engine::GameObject& root, const std::string& title, int buttonRows,
                                float bandHeight = 0);

// The top of a sheet's band, from the card's centre.
float sheetBandTop(const engine::GameObject& card);

// A captioned button of a bottom sheet in `row` (0 at the top) and `column`
// of `columns` equal buttons, below the sheet's band of `bandHeight`; the
// first button is the main action.
engine::GameObject& sheetButton(engine::GameObject& card, const std::string& name, const std::string& label, int row,
                                int column, int columns, float bandHeight = 0);

// A wide captioned button on the card, `row` 0 at the top of the button column.
engine::GameObject& cardButton(engine::GameObject& card, const std::string& name, const std::string& label,
                               int row, int rowCount);

}  // namespace popups
