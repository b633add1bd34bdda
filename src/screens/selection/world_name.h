#pragma once
#include <string>

#include "engine/component.h"

// The name label of a world tile on "WorldSelect": the world's name broken
// into lines of about 10 characters; it also hides the tile's lock and shows
// its completion label.
class WorldName : public engine::Component {
public:
    void Awake() override;
    // Words joined by blanks, a line break before a word that would take the
    // line past 10 characters. The text starts with a blank ("World 1" →
    // " World 1").
    static std::string wrap(const std::string& name);
};

// The world index of a world tile ("World 3" → 3), for components on the
// tile or on one of its children.
int worldIndexOfTile(const engine::GameObject& tileOrChild);
