#pragma once
#include "engine/component.h"

// Keeps its object (and the object's children) alive across screen changes.
class DontDestroy : public engine::Component {
public:
    void Awake() override { gameObject().markSurvivesScreenChange(); }
};
