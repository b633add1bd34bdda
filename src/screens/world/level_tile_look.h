#pragma once
#include "theme/night_aware.h"

// The look of a level tile of "World", once its lock is known: an open tile
// in the world colour with its number, a completed one with a small star (a
// small bulb while it was solved only with the hint), a locked one muted
// with a small lock in place of the number. (The next level to play pulses
// through ZoomInOut.)
class LevelTileLook : public NightAware {
public:
    void applyNight(bool nightMode) override;
};
