/*
 * Resamples a mono clip by linear interpolation and writes each result to all channels of a frame.
 * Empty input, or a rate or channel count of zero or less, gives an empty result.
 */
#include "engine/backend/sdl/pcm_convert.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

std::vector<int16_t> monoFloatToS16(const std::vector<float>& samples, int fromRate, int toRate, int channels,
                                    bool loop) {
    std::vector<int16_t> out;
    if (samples.empty() || fromRate <= 0 || toRate <= 0 || channels <= 0) return out;
    const size_t n = samples.size();
    // Multiplying before dividing keeps the count exact, in a type wide enough for long clips:
    // 44100 samples from 44100 to 48000 Hz make 48000 frames.
    const size_t frames = size_t((unsigned long long)n * unsigned(toRate) / unsigned(fromRate));
    out.resize(frames * size_t(channels));
    const double step = double(fromRate) / double(toRate);
    int16_t* to = out.data();
    for (size_t f = 0; f < frames; ++f) {
        // Linear interpolation between the two nearest source samples.
        const double pos = double(f) * step;
        // From 22050 to 44100 Hz the step is 0.5, so frame 1 lies at 0.5, halfway between samples
        // 0 and 1. The limit guards against rounding past the last sample.
        const size_t i = std::min(size_t(pos), n - 1);
        // After the last sample a loop blends towards the first, which avoids a click at the seam;
        // other clips hold the last value.
        const size_t next = i + 1 < n ? i + 1 : (loop ? 0 : i);
        const float t = float(pos - double(i));
        const float v = std::clamp(samples[i] + (samples[next] - samples[i]) * t, -1.f, 1.f) * 32767.f;
        // The cast cuts off the fraction, so half a step is added away from zero to round to the
        // nearest value. Full scale stays within 32767 either way.
        const auto q = int16_t(v >= 0 ? v + 0.5f : v - 0.5f);
        for (int c = 0; c < channels; ++c) *to++ = q;
    }
    return out;
}

}  // namespace engine::sdl
