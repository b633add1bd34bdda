#pragma once
#include <string>

#include "engine/runtime.h"

// What the disc demo shows above a board: the level's name in the top bar,
// the player's moves and the move budgets of three, two and one stars. On
// the tutorial and the download prompt the bar shows the game's name and
// the row stays hidden. Kept in step with the controller every frame.
class DiscHud : public engine::Component {
public:
    engine::ObjectRef title;
    engine::ObjectRef row;
    engine::ObjectRef moves;
    engine::ObjectRef budgets[3];  // for 3, 2 and 1 stars

    void Update() override;

private:
    static void setText(const engine::ObjectRef& ref, const std::string& text);
};
