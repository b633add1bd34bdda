#pragma once
#include <vector>

#include "engine/runtime.h"

// Per-world sprite of an object: `levels[world]`, applied when created if
// `userDefinedStar` is set.
class LevelSpriteChanger : public engine::Component {
public:
    std::vector<engine::SpriteRef> levels;
    bool userDefinedStar = false;

    void Awake() override { Whoo(); }
    void Whoo() { if (userDefinedStar) Whoo2(); }
    void Whoo2();
    void SetLevelSprite(int index);
};

// A decoration of one world only: removed when another world is current.
class DestroyMe : public engine::Component {
public:
    int worldIndex = 0;
    void Awake() override;
};

// Puts a page container one screen width × `index` to the right.
class GetPosition : public engine::Component {
public:
    int index = 0;
    float horizontalScreenSize = 0;
    void Awake() override;
};

// While the pointer holds this object, everything else under its parent is
// hidden: it leaves its parent and hides it, and comes back on release.
class HideUnhideController : public engine::Component {
public:
    engine::ObjectRef parentTransform;
    void Awake() override;
    void Update() override;

private:
    bool detached_ = false;
};

class WorldInformation : public engine::Component {
public:
    int worldNum = 0;
    int GetWorldNum() const { return worldNum; }
};

// Width of the view in world units (right edge minus left edge).
float horizontalScreenSize(engine::Runtime& rt);
