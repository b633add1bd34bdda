#pragma once
#include "engine/component.h"

// Tints its object's sprite with a world colour once, when the object is
// created. The first rule that matches decides:
//   1. the name contains "World": the second blank-separated word, read as an
//      integer N (0..11), picks dotColor[N];
//   2. tag "Level": a random entry on the endless-mode screen, else the
//      current world's entry;
//   3. tag "Player", or worldColor set: the current world's entry;
//   4. otherwise nothing changes.
// A "World" name without a valid second word is an error of the set-up.
class ColorSetter : public engine::Component {
public:
    bool worldColor = false;

    ColorSetter() = default;
    explicit ColorSetter(bool useWorldColor) : worldColor(useWorldColor) {}

    void Awake() override;
};
