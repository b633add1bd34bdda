#pragma once
#include "engine/runtime.h"

// The run-wide music object (tag "MusicPlayer"): one looping track, composed
// for the run, that keeps playing across screen changes. Switching music off
// only silences it.
class MusicPlayerManager : public engine::Component {
public:
    engine::AudioClipRef ambientSound;

    void Awake() override;
    void Update() override;
    void playMusic();
    void stopMusic();

    // playMusic on the object tagged "MusicPlayer", when there is one.
    static void playOnRunWideObject(engine::Runtime& rt);

private:
    bool trackRequested_ = false;
};
