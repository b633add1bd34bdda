#pragma once
#include "engine/runtime.h"

// What a sliding menu item carrying an underline tells once it has come to
// rest. The screen's entry hooks (on the object tagged "Generator") listen
// and reveal the underlines when all have arrived; motion knows only this.
class UnderlineArrivals {
public:
    virtual ~UnderlineArrivals() = default;
    virtual void UnderLineGenerated() = 0;

    // The listener of the shown screen, or null.
    static UnderlineArrivals* find(engine::Runtime& rt);
};
