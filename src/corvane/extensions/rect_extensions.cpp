/*
 * Moves one edge of a rectangle stored as centre and size, by working out the fixed edge and
 * rebuilding both values from the two edges.
 */
#include "corvane/extensions/rect_extensions.h"

namespace Corvane::Extensions {

void RectExtensions::SetLeft(engine::Transform& rt, float left) {
    // Must be read before size and position change. Centre 0 and width 4 with left = 0 keep right
    // at 2, giving width 2 and centre 1.
    float right = rt.localPosition.x + rt.rectSize.x * 0.5f;
    rt.rectSize.x = right - left;
    rt.localPosition.x = (left + right) * 0.5f;
}

void RectExtensions::SetRight(engine::Transform& rt, float right) {
    float left = rt.localPosition.x - rt.rectSize.x * 0.5f;
    rt.rectSize.x = right - left;
    rt.localPosition.x = (left + right) * 0.5f;
}

void RectExtensions::SetTop(engine::Transform& rt, float top) {
    float bottom = rt.localPosition.y - rt.rectSize.y * 0.5f;
    rt.rectSize.y = top - bottom;
    rt.localPosition.y = (top + bottom) * 0.5f;
}

void RectExtensions::SetBottom(engine::Transform& rt, float bottom) {
    float top = rt.localPosition.y + rt.rectSize.y * 0.5f;
    rt.rectSize.y = top - bottom;
    rt.localPosition.y = (top + bottom) * 0.5f;
}

}  // namespace Corvane::Extensions
