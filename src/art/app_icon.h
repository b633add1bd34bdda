#pragma once
#include "engine/sprite.h"

// The application icon that desktop menus show: a small board with a
// finished path of dots, painted in code like every other picture of the
// game. The install step renders it to PNG files at the sizes menus need.
namespace art {

// Paints the icon into the whole canvas (any square size).
void paintAppIcon(engine::Canvas& canvas);

}  // namespace art
