#include "theme/audio/music_track.h"

#include <cmath>

namespace {

// Eight bars of soft arpeggiated chords (I-vi-IV-V in C), each note a sine
// with a gentle attack and decay, so the loop point is silent and seamless.
engine::AudioClipRef synthesize() {
    constexpr int rate = 22050;
    constexpr float noteSeconds = 0.25f;
    static const float chords[4][4] = {{261.63f, 329.63f, 392.f, 523.25f},
                                       {220.f, 261.63f, 329.63f, 440.f},
                                       {174.61f, 220.f, 261.63f, 349.23f},
                                       {196.f, 246.94f, 293.66f, 392.f}};
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "Music";
    clip->sampleRate = rate;
    const int noteSamples = int(rate * noteSeconds);
    for (int bar = 0; bar < 8; ++bar)
        for (int step = 0; step < 8; ++step) {
            float f = chords[bar % 4][step % 4];
            for (int i = 0; i < noteSamples; ++i) {
                float t = float(i) / rate;
                float env = std::min(1.f, t / 0.02f) * std::exp(-t * 6.f);
                float s = std::sin(2 * 3.14159265f * f * t) + 0.3f * std::sin(2 * 3.14159265f * f * 2 * t);
                clip->samples.push_back(0.18f * env * s);
            }
        }
    return clip;
}

}  // namespace

engine::AudioClipRef musicTrack() {
    if (auto clip = engine::AudioLibrary::find("Music")) return clip;
    auto clip = synthesize();
    engine::AudioLibrary::add(clip);
    return clip;
}
