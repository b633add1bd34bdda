#pragma once
#include "engine/component.h"

// Heading of the "World" screen: the current world's name.
class WorldNameSpriteChanger : public engine::Component {
public:
    void Awake() override;
};

// Labels of the level being played: "Level: N" (found by the progress
// store's name) and the short "Lvl: N" (found by its tag).
class LevelName : public engine::Component {
public:
    void Awake() override;
};

class LevelNameTextManager : public engine::Component {
public:
    void Awake() override;
};
