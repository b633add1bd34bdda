#pragma once
#include "engine/component.h"

// Draws its object's sprite at the object's rectangle size, which is given
// in screen pixels (as the underline controller sets it), converted to world
// units for the current window; nothing is drawn while the size is zero.
class PixelRectSprite : public engine::Component {
public:
    void Awake() override { sync(); }
    void Update() override { sync(); }

private:
    void sync();
};
