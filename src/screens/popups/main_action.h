#pragma once
#include "engine/component.h"

// Marks the main button of a popup (the first, filled one), which the Enter
// key presses. The button's action is the dispatch's, as for a tap.
namespace popups {
class MainAction : public engine::Component {};
}  // namespace popups
