#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

// A sound made while it plays: mono float samples in -1..1, read in order.
// A device reads it from its own thread (the audio callback's), one block
// at a time; a reader is only ever read by one thread at once.
class SampleStream {
public:
    virtual ~SampleStream() = default;
    // Fills out[0, count) with the next samples; returns how many there
    // were (fewer than asked only at the sound's end).
    virtual size_t read(float* out, size_t count) = 0;
};

// A sound: mono float samples in -1..1, held whole (`samples`) or made as it
// plays (`openStream`, for long music: only the block being played exists).
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    // A streamed clip: a new reader at the sound's start, and the samples in
    // one pass (a looping stream goes round by itself).
    std::function<std::unique_ptr<SampleStream>()> openStream;
    size_t streamSamples = 0;

    bool streamed() const { return bool(openStream); }
    size_t sampleCount() const { return streamed() ? streamSamples : samples.size(); }
    float length() const { return sampleCount() == 0 ? 0.f : float(sampleCount()) / float(sampleRate); }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Named clips of the game, registered once at start-up.
class AudioLibrary {
public:
    static void add(AudioClipRef clip);
    static AudioClipRef find(const std::string& name);
};

// Where sound goes. The headless device only keeps time; the SDL device mixes
// through SDL_mixer. Voices are numbered by the device.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int play(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void advance(double /*seconds*/) {}
};

// Record of a sound started, for tests and scripted runs.
struct PlayedSound {
    std::string clip;
    std::string object;
    float volume;
    bool oneShot;
    double time;
};

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

    void play();                                             // restarts the clip
    void playOneShot(const AudioClipRef& c, float volumeScale = 1);  // overlaps
    void stop();
    bool isPlaying() const;
    void setVolume(float v);
    void setMute(bool m);

private:
    int voice_ = -1;
    std::vector<int> oneShots_;
};

}  // namespace engine
