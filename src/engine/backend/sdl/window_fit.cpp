/*
 * Shrinks a wanted window size by one factor for both sides until it fits the usable area less the
 * frame allowance.
 */
#include "engine/backend/sdl/window_fit.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

WindowSize fitWindowToDisplay(WindowSize wanted, WindowSize usable, WindowSize smallest) {
    if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0) return wanted;
    const int roomW = usable.width - kWindowFrameAllowanceX, roomH = usable.height - kWindowFrameAllowanceY;
    if (wanted.width <= roomW && wanted.height <= roomH) return wanted;
    // The tighter side decides: 540x960 in 1366x768 leaves 1350x720, so min(2.5, 0.75) gives
    // 405x720.
    const double scale = std::min(double(roomW) / wanted.width, double(roomH) / wanted.height);
    WindowSize fitted{int(std::lround(wanted.width * scale)), int(std::lround(wanted.height * scale))};
    // Applied last, so the minimum outranks the room.
    fitted.width = std::max(fitted.width, smallest.width);
    fitted.height = std::max(fitted.height, smallest.height);
    return fitted;
}

}  // namespace engine::sdl
