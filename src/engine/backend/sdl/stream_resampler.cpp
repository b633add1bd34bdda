// Streamed clips into device frames: linear interpolation between the two
// nearest source samples, as pcm_convert does for whole clips.
#include "engine/backend/sdl/stream_resampler.h"

#include <algorithm>

namespace engine::sdl {

namespace {
constexpr size_t kFetch = 1024;  // samples taken from the stream at a time
}  // namespace

StreamResampler::StreamResampler(std::unique_ptr<SampleStream> source, int fromRate, int toRate, size_t passSamples,
                                 bool loop)
    : source_(std::move(source)), step_(double(fromRate) / double(toRate)), pass_(passSamples),
      passFrames_(fromRate > 0 && toRate > 0
                      ? size_t((unsigned long long)passSamples * unsigned(toRate) / unsigned(fromRate))
                      : 0),
      loop_(loop), ended_(!source_ || passFrames_ == 0) {}

float StreamResampler::sample(size_t index) {
    while (index >= windowStart_ + window_.size() && !sourceEnded_) {
        // Frames ask for samples in order, each for two neighbours: those
        // before the one ahead of the asked one are not needed again.
        const size_t keep = index > 0 ? index - 1 : 0;
        const size_t drop = keep > windowStart_ ? std::min(window_.size(), keep - windowStart_) : 0;
        window_.erase(window_.begin(), window_.begin() + std::ptrdiff_t(drop));
        windowStart_ += drop;
        const size_t had = window_.size();
        window_.resize(had + kFetch);
        const size_t got = source_->read(window_.data() + had, kFetch);
        window_.resize(had + std::min(got, kFetch));
        sourceEnded_ = got < kFetch;
    }
    if (index < windowStart_ + window_.size()) return window_[index - windowStart_];
    return window_.empty() ? 0.f : window_.back();  // past a stream that ended early
}

bool StreamResampler::nextValue(float& v) {
    if (ended_) return false;
    const double pos = double(frame_) * step_;
    const size_t i = std::min(size_t(pos), pass_ - 1);
    // The last sample of a pass leads into the next pass's first when the
    // clip loops, else it is held.
    const size_t next = i + 1 < pass_ || loop_ ? i + 1 : i;
    const float a = sample(passStart_ + i), b = sample(passStart_ + next);
    const float t = float(pos - double(i));
    v = std::clamp(a + (b - a) * t, -1.f, 1.f);
    if (++frame_ == passFrames_) {
        frame_ = 0;
        passStart_ += pass_;
        ended_ = !loop_;
    }
    if (sourceEnded_ && passStart_ + i >= windowStart_ + window_.size()) ended_ = true;
    return true;
}

size_t StreamResampler::readS16(int16_t* out, size_t frames, int channels) {
    size_t done = 0;
    for (float v; done < frames && nextValue(v); ++done) {
        v *= 32767.f;
        const auto q = int16_t(v >= 0 ? v + 0.5f : v - 0.5f);
        for (int c = 0; c < channels; ++c) *out++ = q;
    }
    return done;
}

size_t StreamResampler::readF32(float* out, size_t frames, int channels) {
    size_t done = 0;
    for (float v; done < frames && nextValue(v); ++done)
        for (int c = 0; c < channels; ++c) *out++ = v;
    return done;
}

}  // namespace engine::sdl
