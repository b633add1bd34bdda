#pragma once
#include <string>

#include "engine/runtime.h"

namespace ui {

// A short line that blinks about every half second (TextBlinker) in the
// screen's text colour, which follows night mode also on a toggle.
engine::GameObject& blinkingPrompt(engine::Runtime& rt, const std::string& name, const std::string& text,
                                   engine::Vec3 position, float fontSize);

}  // namespace ui
