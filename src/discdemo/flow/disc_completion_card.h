#pragma once
#include "engine/runtime.h"

// The card of a solved disc board: the level's name, the stars earned (gold
// for each one earned, grey for the others) and the move count. It pops in
// with its stars one after another; the controller removes it with the
// screen when the next level loads.
class DiscCompletionCard : public engine::Component {
public:
    engine::ObjectRef title;
    engine::ObjectRef moves;
    engine::ObjectRef stars[3];
    engine::Color earnedColor{0.909803927f, 0.717647076f, 0.101960786f, 1};
    engine::Color missedColor{0.72f, 0.73f, 0.76f, 1};
    int shownStars = 0;

    static constexpr float STAR_INTERVAL = 0.18f;

    // levelNumber: the number the player sees for the level, as in the top bar.
    void show(int levelNumber, int moveCount, int starCount);

private:
    engine::Routine _popIn();
};
