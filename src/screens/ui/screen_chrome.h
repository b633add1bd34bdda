#pragma once
#include <string>

#include "engine/runtime.h"

namespace ui {

// Top edge and bottom edge of the view in world y (the view may be taller
// than the 10-unit play area on narrow windows).
float viewTop(engine::Runtime& rt);
float viewBottom(engine::Runtime& rt);

// A bar along the top of the view with a title and an "Up" (back) button at
// its left. Returns the bar.
engine::GameObject& topBar(engine::Runtime& rt, const std::string& title, engine::GameObject* parent = nullptr);

// Background colour and night-mode hook of a plain menu screen.
void screenBackground(engine::Runtime& rt);

}  // namespace ui
