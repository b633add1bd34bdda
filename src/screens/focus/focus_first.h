#pragma once
#include "engine/component.h"

// Marks where the focus ring starts on a screen (its first, main choice)
// when no popup's main button comes first.
class FocusFirst : public engine::Component {};
