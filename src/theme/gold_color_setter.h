#pragma once
#include "engine/component.h"
#include "engine/math.h"

// Tints its object's sprite gold when the screen is entered.
class GoldColorSetter : public engine::Component {
public:
    static constexpr engine::Color GOLD{0.909803927f, 0.717647076f, 0.101960786f, 1};
    void Start() override;
};
