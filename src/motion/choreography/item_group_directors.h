/*
 * Each class supplies the two times that ItemGroupDirector::scaleEachChild asks for; reading,
 * hiding and scaling the children stays in the base class.
 */
#pragma once
#include "motion/choreography/item_group_director.h"

// The three item groups of the main menu; they differ only in their timings.

class TopBarDirector : public ItemGroupDirector {
public:
    static constexpr float ITEM_SCALE_TIME = 0.1f;
    // In seconds. Being equal to the scale time, it lets one item finish about when the next
    // begins.
    static constexpr float TIME_INTERVAL_ITEM_SCALE = 0.1f;

protected:
    float scaleTime() const override { return ITEM_SCALE_TIME; }
    float interval() const override { return TIME_INTERVAL_ITEM_SCALE; }
};

class GameModeDirector : public ItemGroupDirector {
public:
    static constexpr float GAME_MODE_SCALE_TIME = 0.1f;
    // A value below the scale time would make neighbouring items overlap.
    static constexpr float TIME_INTERVAL_GAME_MODE_SCALE = 0.1f;

protected:
    float scaleTime() const override { return GAME_MODE_SCALE_TIME; }
    float interval() const override { return TIME_INTERVAL_GAME_MODE_SCALE; }
};

class BottonBtnBarDirector : public ItemGroupDirector {
public:
    static constexpr float CHILD_SCALE_TIME = 0.1f;
    // Also waited after the last child, so it delays the end of the routine.
    static constexpr float TIME_INTERVAL_CHILD_SCALE = 0.1f;

protected:
    float scaleTime() const override { return CHILD_SCALE_TIME; }
    float interval() const override { return TIME_INTERVAL_CHILD_SCALE; }
};
