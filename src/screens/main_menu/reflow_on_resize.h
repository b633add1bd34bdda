#pragma once
#include "engine/component.h"

// The main menu lays itself out for the visible area when it is built. When
// the window changes shape, this lays the same objects out again once the
// size has held still for a moment (not on every frame of a drag): each
// object marked with a MenuRow moves to its row's new height, the picture of
// the game is redrawn for the room it now has, and a shown underline takes
// the column's new width. Nothing is rebuilt, so the entrance does not play
// again and an open popup stays open; the history is untouched.
class ReflowOnResize : public engine::Component {
public:
    static constexpr float kSettleSeconds = 0.25f;

    void Start() override;
    void Update() override;

private:
    void layOutAgain();

    float builtWidth_ = 0, builtHeight_ = 0;
    float seenWidth_ = 0, seenHeight_ = 0;
    double seenSince_ = 0;
};
