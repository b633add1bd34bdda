#pragma once
#include <vector>

#include "engine/runtime.h"

// A wave along a row: after `initialDelay` seconds each object in turn rises
// by `waveHeight` and falls back (0.2 s each way), the next one starting
// 0.1 s later; after the last one the row rests 5 s, then the wave runs again.
// Objects removed meanwhile are skipped; with none left the wave ends.
class WaveAnimation : public engine::Component {
public:
    float initialDelay = 2.0f;
    float waveHeight = 1.0f;
    std::vector<engine::ObjectRef> transformChildren;
    int currentWaveIndex = -1;

    void Start() override;
    // Stops the running wave (each object left where it is) and begins again
    // from the first object after `initialDelay`.
    void restart();

private:
    engine::Routine _wave();
    bool anyLeft() const;
};
