#pragma once
// A streamed clip's mono float samples turned into the mixer's interleaved
// frames at the device's rate as the device asks for them, holding only a
// block of samples: frame for frame what monoFloatToS16 makes of the whole
// clip, a looping clip's later passes included. Where the frames go is the
// SDL audio device's business.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio.h"

namespace engine::sdl {

class StreamResampler {
public:
    // `passSamples`: the clip's samples in one pass; `loop`: the passes go
    // on (the reader goes round by itself), else one pass is played.
    StreamResampler(std::unique_ptr<SampleStream> source, int fromRate, int toRate, size_t passSamples, bool loop);

    // Writes up to `frames` frames of `channels` interleaved samples; fewer
    // only once the sound has ended.
    size_t readS16(int16_t* out, size_t frames, int channels);
    size_t readF32(float* out, size_t frames, int channels);
    bool ended() const { return ended_; }

private:
    // The next frame's value in -1..1; false once the sound has ended.
    bool nextValue(float& v);
    float sample(size_t index);  // by index in the whole stream read so far

    std::unique_ptr<SampleStream> source_;
    double step_;
    size_t pass_, passFrames_;
    bool loop_;
    size_t frame_ = 0;      // frame within the current pass
    size_t passStart_ = 0;  // stream index of the current pass's first sample
    std::vector<float> window_;
    size_t windowStart_ = 0;  // stream index of window_[0]
    bool sourceEnded_ = false, ended_ = false;
};

}  // namespace engine::sdl
