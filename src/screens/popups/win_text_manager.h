#pragma once
#include <string>
#include <vector>

#include "engine/component.h"

// On a text of the level-completed popup: when created, the text becomes one
// of `winTextStr`, drawn uniformly. With no texts set it keeps its own.
class WinTextManager : public engine::Component {
public:
    std::vector<std::string> winTextStr;
    void Awake() override;
};

// On a text of a popup: when created, the text becomes `stateTexts[1]`. With
// fewer than two texts set it keeps its own.
class StateTextSetter : public engine::Component {
public:
    std::vector<std::string> stateTexts;
    void Awake() override;
};
