#include "engine/camera.h"

#include <algorithm>

namespace engine {

void Camera::setViewport(int w, int h) {
    pw_ = std::max(1, w);
    ph_ = std::max(1, h);
}

float Camera::orthographicSize() const {
    if (fixedOrtho_ > 0) return fixedOrtho_;
    float aspect = float(pw_) / float(ph_);
    // Enough height for the play area, and enough width when the window is narrow.
    return std::max(designHeight * 0.5f, designWidth * 0.5f / aspect);
}

Vec3 Camera::screenToWorld(Vec2 p) const {
    float ppu = pixelsPerUnit();
    return {position.x + (p.x - pw_ * 0.5f) / ppu, position.y + (p.y - ph_ * 0.5f) / ppu, 0};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
    float ppu = pixelsPerUnit();
    return {(w.x - position.x) * ppu + pw_ * 0.5f, (w.y - position.y) * ppu + ph_ * 0.5f};
}

}  // namespace engine
