#pragma once
#include "engine/math.h"

namespace engine {

// The orthographic camera. Pixel (0, 0) is the bottom-left of the window.
// The play area (`designWidth` x `designHeight` world units around the camera
// position) is always fully visible: on a window wider than the area's aspect
// more is shown left and right, on a taller one more above and below.
class Camera {
public:
    Vec3 position{0, 0, -10};
    Color backgroundColor{0.96f, 0.96f, 0.96f, 1};
    float designWidth = 5.625f;
    float designHeight = 10.f;

    void setViewport(int pixelWidth, int pixelHeight);
    int pixelWidth() const { return pw_; }
    int pixelHeight() const { return ph_; }

    // Half of the visible world height.
    float orthographicSize() const;
    // When set (> 0) the half-height is fixed and the fit is ignored.
    void setOrthographicSize(float halfHeight) { fixedOrtho_ = halfHeight; }

    float visibleWorldHeight() const { return orthographicSize() * 2; }
    float visibleWorldWidth() const { return visibleWorldHeight() * pw_ / float(ph_); }
    float pixelsPerUnit() const { return ph_ / visibleWorldHeight(); }
    // The content column: the play area's width, or the view's when that is
    // narrower. On a wide window the screens keep their content within it.
    float columnWorldWidth() const { return visibleWorldWidth() < designWidth ? visibleWorldWidth() : designWidth; }
    float columnPixelWidth() const { return columnWorldWidth() * pixelsPerUnit(); }

    Vec3 screenToWorld(Vec2 pixel) const;  // on the plane z = 0
    Vec2 worldToScreen(Vec3 world) const;

private:
    int pw_ = 540, ph_ = 960;
    float fixedOrtho_ = 0;
};

}  // namespace engine
