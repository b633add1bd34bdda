#pragma once
#include "engine/errors.h"
#include "engine/object.h"
#include "motion/choreography/i_director.h"

// The IDirector component of a group's object, or null.
inline IDirector* directorOf(engine::GameObject* go) { return go ? go->getComponent<IDirector>() : nullptr; }

// A child director a parent must call; its absence is a set-up fault.
inline IDirector& required(IDirector* director) {
    if (!director) throw engine::NullReferenceException();
    return *director;
}
