#pragma once
#include "engine/routine.h"

// A group of the menu that can bring itself in, take itself out or hide at
// once. With instantUpdate a leaf group sets every tween and wait to zero.
class IDirector {
public:
    virtual ~IDirector() = default;
    virtual engine::Routine _startDirection(bool instantUpdate) = 0;
    virtual engine::Routine _endDirection(bool instantUpdate) = 0;
    virtual void endDirectionInstantly() = 0;
};
