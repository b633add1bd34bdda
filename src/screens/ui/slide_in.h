#pragma once
#include "engine/object.h"

namespace ui {

// Slides a centred item in sideways when its screen is entered: from beyond
// the left (or right) edge past the centre by a quarter of `units`, then back
// to the centre (MenuItemInformation + SlideInOut). With `delay` > 0 the
// slide is held back that long (EnableAfterTSeconds) and catches up quickly.
void slideInSideways(engine::GameObject& item, bool fromLeft, float units, float speed, float delay = 0);

}  // namespace ui
