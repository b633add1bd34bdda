#pragma once
#include <string>

#include "engine/runtime.h"

namespace ui {

// A short message near the bottom of the view that removes itself after
// `seconds`. A newer toast replaces an older one.
engine::GameObject& showToast(engine::Runtime& rt, const std::string& text, float seconds = 1.5f);

}  // namespace ui
