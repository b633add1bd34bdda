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

// Background colour of a plain menu screen (the day background; night mode
// replaces it on entry).
void screenBackground(engine::Runtime& rt);

// Opts the screen being built into night mode: Flux::addToTree on every
// top-level object of the screen (run-wide survivors excluded). Call it at
// the end of the screen's builder.
void nightModeForScreen(engine::Runtime& rt);

}  // namespace ui
