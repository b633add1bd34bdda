#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

// The studio palette of the screen: one colour per dot style, set with the
// object. Every screen that shows path pieces carries one; the pieces read
// it through `instance`. Which style is in force is the settings store's.
class DotStudioColor : public engine::Component {
public:
    std::vector<engine::Color> dotStudioColor;
    // The palette of the screen shown; null between screens.
    static inline DotStudioColor* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // A screen's palette object: the 60 colours of the built-in studio table.
    static DotStudioColor& create(engine::Runtime& rt);
};
