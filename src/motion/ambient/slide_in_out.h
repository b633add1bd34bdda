#pragma once
#include "engine/component.h"
#include "engine/math.h"

class MenuItemInformation;

// Slides its object in from outside the screen, past its place, and settles
// it back (at twice the speed). Each frame closes the fraction
// w = clamp((now - timer) x speed) of the remaining way from where the object
// is, so most of the way is covered early and the end is reached when w is 1.
// An item with a child "UnderLine" reports its arrival to the screen's
// Generator, which shows the underlines once all have arrived.
class SlideInOut : public engine::Component {
public:
    engine::Vec3 destinationForward, destinationBackward;
    bool moveBack = false;
    bool movementEnabled = false;
    double timer = 0;
    float xCoordinate = 0, yCoordinate = 0;

    // Places the object at its start outside the screen and starts the slide;
    // the directions come from the MenuItemInformation on the same object.
    void SlideObject();
    void Update() override;

    // Points equal within the tolerance of the runtime the game was made for.
    static bool nearlyEqual(engine::Vec3 a, engine::Vec3 b) { return (a - b).sqrMagnitude() < 9.9999994e-11f; }

private:
    void arrived();
};
