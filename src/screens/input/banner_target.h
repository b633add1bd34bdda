#pragma once
#include "engine/component.h"

// What the input manager calls on a tapped object tagged "Banner".
class BannerTarget : public engine::Component {
public:
    virtual void performBanerAction() = 0;
};
