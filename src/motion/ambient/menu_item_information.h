#pragma once
#include "engine/component.h"

// Where a menu item slides in from, set with the item in its screen: up or
// down (`vertical`, from beyond the top when `top`, else the bottom) at the x
// the first set column flag names, or sideways (from the left when `left`,
// else the right) to the screen's centre. Starts the item's SlideInOut when
// the screen is entered.
class MenuItemInformation : public engine::Component {
public:
    bool vertical = false, top = false, left = false;
    bool extremeLeft = false, extremeRight = false, middle = false;
    bool rightOfMiddle = false, rightRightOfMiddle = false;
    bool leftOfMiddle = false, leftLeftOfMiddle = false;
    bool useXCoordinate = false;
    float unitsToMove = 0;
    float zCoordinate = 0;
    float speed = 1;

    void Start() override;
};
